/*
 * Pays a coin out once: the first contact that resolves to a hero marks it taken, credits `count`
 * to the hero and to the level's tally, then destroys the object.
 */
#include "app/sandbox/SandboxCoin.h"

#include "hero/Hero.h"
#include "level/UILevelInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider2D.h"

void SandboxCoin::OnTriggerEnter2D(Collider2D* other) {
    Character* hero = other ? Hero::Of(other->gameObject()) : nullptr;
    // The hero's several colliders may all touch it in one step.
    if (!hero || taken_) return;
    // Set before the payout, so a second contact cannot pay again while the object still exists.
    taken_ = true;
    Hero::AddCoins(hero, count);
    UILevelInfo::AddData(Tally::coins, count);
    Destroy(gameObject());
}

void SandboxCoin::Reflect(Fields<SandboxCoin>& f) { f("count", &SandboxCoin::count); }
REGISTER_COMPONENT(SandboxCoin);
