#include "world/Hearth.h"

#include "hero/Character.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider2D.h"

void Hearth::OnTriggerEnter2D(Collider2D* other) {
    auto* hero = other ? other->gameObject()->GetComponent<Character>() : nullptr;
    if (taken_ || !hero) return;
    taken_ = true;
    hero->SetHealth(hero->health() + 1);
    Destroy(gameObject());
}

void Hearth::Reflect(Fields<Hearth>& /*f*/) {}
REGISTER_COMPONENT(Hearth);
