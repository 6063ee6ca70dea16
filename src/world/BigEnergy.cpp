#include "world/BigEnergy.h"

#include "hero/Character.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider2D.h"

void BigEnergy::OnTriggerEnter2D(Collider2D* other) {
    auto* hero = other ? other->gameObject()->GetComponent<Character>() : nullptr;
    if (taken_ || !hero) return;
    taken_ = true;
    hero->SetEnergy(5);
    Destroy(gameObject());
}

void BigEnergy::Reflect(Fields<BigEnergy>& /*f*/) {}
REGISTER_COMPONENT(BigEnergy);
