#pragma once
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"

class Character;

// The hero a collider belongs to, or nullptr when its object carries no hero.
Character* HeroOf(Collider2D* other);

// A fly-by from the hero to `target` through the level's fly-by maker, once: `made` holds the camera of
// the earlier one. Nothing without a target, a hero or a maker.
void FlyByOnce(Ref<GameObject>& made, bool use, const Ref<Transform>& target, float speed, float pause);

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
