#pragma once
#include <string>

#include "TestGame.h"
#include "hero/Character.h"
#include "platform/input/Input.h"

// A fixture level of tests/data/scenes with its hero settled. The flat fixtures share one ground from
// x = -4 (a ledge) to 16, the hero at the origin; ice_strip adds ice from 16 to 22, moving_platform a
// platform below the ledge carrying from x = -8 toward -14.
struct HeroLevel {
    TestGame game;
    Character* hero = nullptr;

    explicit HeroLevel(const std::string& scene = "flat_ground", double settle = 0.5) {
        game.LoadScene(scene);
        game.Run(settle);
        hero = Character::activeCharacter.get();
    }
    ~HeroLevel() { Input::SetJoystickNames({}); }

    void Place(float x, float y) { TestGame::Place(*hero, x, y); }
    float x() const { return hero->transform()->position().x; }
    float y() const { return hero->transform()->position().y; }
    Vector2 v() const { return hero->velocity(); }
    bool carriedBy(const std::string& object) const {
        GameObject* o = game.Object(object);
        return o && hero->transform()->parent() == o->transform();
    }
};
