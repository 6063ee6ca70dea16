#pragma once
#include "TestGame.h"
#include "hero/Character.h"
#include "platform/input/Input.h"

// The test level with its hero settled on the ground.
struct HeroLevel {
    TestGame game;
    Character* hero = nullptr;

    HeroLevel() {
        game.LoadScene("hero_test");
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
