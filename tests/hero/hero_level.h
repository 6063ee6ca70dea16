#pragma once
#include <string>

#include "TestGame.h"
#include "hero/Hero.h"
#include "platform/core/GameObject.h"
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
        hero = Hero::Active();
    }
    ~HeroLevel() { Input::SetJoystickNames({}); }

    void Place(float x, float y) { TestGame::Place(*Hero::TransformOf(hero), x, y); }
    float x() const { return Hero::Position(hero).x; }
    float y() const { return Hero::Position(hero).y; }
    Vector2 v() const { return Hero::Velocity(hero); }
    bool carriedBy(const std::string& object) const {
        GameObject* o = game.Object(object);
        return o && Hero::TransformOf(hero)->parent() == o->transform();
    }
};
