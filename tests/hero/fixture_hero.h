/*
 * Loads a scene by name, runs it for a settling time and then takes the active character as the
 * hero, so that a test can move him and read his position, velocity and parent.
 */
#pragma once
#include <string>

#include "TestGame.h"
#include "hero/Character.h"

// One of the tests' fixture scenes (tests/data/scenes/NAME.json) with its hero settled.
struct FixtureHero {
    TestGame game;
    Character* hero = nullptr;

    explicit FixtureHero(const std::string& scene, double settle = 0.5)
        : game("tests/data/scenes/" + scene + ".json") {
        game.Run(settle);
        // Taken once, after the run; a later change of the active character is not followed.
        hero = Character::activeCharacter.get();
    }

    void Place(float x, float y) {
        hero->transform()->SetPosition({x, y, 0});
        hero->physics->SetVelocity({0, 0});
    }
    float x() const { return hero->transform()->position().x; }
    float y() const { return hero->transform()->position().y; }
    Vector2 v() const { return hero->velocity(); }
    bool carriedBy(const std::string& object) const {
        GameObject* o = game.Object(object);
        return o && hero->transform()->parent() == o->transform();
    }
};
