#include "app/sandbox/SandboxCoin.h"

#include "hero/Character.h"
#include "level/UILevelInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider2D.h"

void SandboxCoin::OnTriggerEnter2D(Collider2D* other) {
    Character* hero = other ? other->gameObject()->GetComponent<Character>() : nullptr;
    // The hero's several colliders may all touch it in one step.
    if (!hero || taken_) return;
    taken_ = true;
    hero->AddCoins(count);
    UILevelInfo::AddData(Tally::coins, count);
    Destroy(gameObject());
}

void SandboxCoin::Reflect(Fields<SandboxCoin>& f) { f("count", &SandboxCoin::count); }
REGISTER_COMPONENT(SandboxCoin);
