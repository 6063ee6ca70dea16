#pragma once
#include "hero/Character.h"
#include "hero/HandlyCamera.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"

// The hero a collider belongs to, or nullptr when its object carries no hero.
inline Character* HeroOf(Collider2D* other) {
    return other ? other->gameObject()->GetComponent<Character>() : nullptr;
}

// A fly-by from the hero to `target` through the level's fly-by maker, once: `made` holds the camera of
// the earlier one. Nothing without a target, a hero or a maker.
inline void FlyByOnce(Ref<GameObject>& made, bool use, const Ref<Transform>& target, float speed,
                      float pause) {
    Character* hero = Character::activeCharacter.get();
    if (!use || made || !target || !hero) return;
    Vector3 from = hero->transform()->position(), to = target->position();
    made = HandlyCamera::CreateHandly({from.x, from.y}, {to.x, to.y}, speed, pause);
}

// The hero is made of several shapes; an area that acts "on every entry" counts them, so one walk-in of
// the hero is one entry, not one per shape.
class HeroEntries {
public:
    // The hero when this collider is the first of his inside the area.
    Character* Enter(Collider2D* other) {
        Character* hero = HeroOf(other);
        if (!hero) return nullptr;
        return inside_++ == 0 ? hero : nullptr;
    }
    void Exit(Collider2D* other) {
        if (HeroOf(other) && inside_ > 0) --inside_;
    }

private:
    int inside_ = 0;
};
