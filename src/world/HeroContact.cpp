#include "world/HeroContact.h"

#include "hero/Character.h"

Character* HeroOf(Collider2D* other) {
    return other ? other->gameObject()->GetComponent<Character>() : nullptr;
}
