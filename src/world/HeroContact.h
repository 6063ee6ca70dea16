#pragma once
#include "hero/Character.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"

// The hero a collider belongs to, or nullptr when its object carries no hero.
inline Character* HeroOf(Collider2D* other) {
    return other ? other->gameObject()->GetComponent<Character>() : nullptr;
}
