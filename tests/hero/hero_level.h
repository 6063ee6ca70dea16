#pragma once
#include "TestGame.h"
#include "hero/Character.h"
#include "platform/input/Input.h"

// A fixture level of tests/data/scenes with its hero settled on the ground at the origin. Every fixture
// has the same ground from x = -4 (a ledge) to 16; ice_strip adds ice from 16 to 22, moving_platform a
// platform below the ledge carrying from x = -8 toward -14.
struct HeroLevel {
    TestGame game;
    Character* hero = nullptr;

    explicit HeroLevel(const char* scene = "flat_ground") {
        game.LoadScene(scene);
        game.Run(0.5);
        hero = Character::activeCharacter.get();
    }
    ~HeroLevel() { Input::SetJoystickNames({}); }

    void Place(float x, float y) {
        hero->transform()->SetPosition({x, y, 0});
        hero->physics->SetVelocity({0, 0});
    }
    float x() const { return hero->transform()->position().x; }
    float y() const { return hero->transform()->position().y; }
    Vector2 v() const { return hero->velocity(); }
};
