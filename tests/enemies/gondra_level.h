#pragma once
#include <string>

#include "enemies/AITargetCatch.h"
#include "enemies/kinds/EnemyGondra.h"
#include "enemies/kinds/EnemyGondraDisable.h"
#include "enemies/kinds/EnemyGondraFighter.h"
#include "enemies/kinds/EnemyGondraTank.h"
#include "enemy_level.h"
#include "hero/CharHandler.h"
#include "hero/Character.h"
#include "hero/Follower.h"

// The gondra_test level with the companion switched off, so nothing but the test hits the Gondras.
struct GondraLevel {
    TestGame game;
    Character* hero = nullptr;

    GondraLevel() {
        game.LoadScene("gondra_test");
        game.Step(2);
        hero = Character::activeCharacter.get();
        for (Follower* f : game.FindAll<Follower>()) f->SetEnabled(false);
    }

    // A kind held where the test puts it (kinematic, so distances read as set), awake and aimed at the hero.
    template <class T>
    T* Hold(const std::string& name, float x, float y) {
        GameObject* go = game.Object(name);
        if (auto* catcher = go->GetComponent<AITargetCatch>()) catcher->SetEnabled(false);
        T* e = go->GetComponent<T>();
        (e->*EnemyPeek::body())->SetBodyType(RigidbodyType2D::Kinematic);
        TestGame::Place(*e, x, y);
        e->Unfreeze();
        e->SetTriggered();
        return e;
    }
    // Every other Gondra asleep, so none joins in.
    void OnlyAwake(const std::string& name) {
        for (const char* other : {"Gondra", "Gondra Tank", "Gondra Shield Dasher", "Gondra Fighter"}) {
            if (name == other) continue;
            GameObject* go = game.Object(other);
            if (auto* catcher = go->GetComponent<AITargetCatch>()) catcher->SetEnabled(false);
            Enemy* e = go->GetComponent<Enemy>();
            e->isTriggered = false;
            e->Freeze();
        }
    }
    // The hero held still at a point, out of the physics step; `rayTarget` keeps it kinematic instead, so
    // rays find it (it then drifts a little, by its own velocity).
    void PlaceHero(float x, float y, bool rayTarget = false) {
        if (rayTarget)
            hero->physics->SetBodyType(RigidbodyType2D::Kinematic);
        else
            hero->physics->SetSimulated(false);
        hero->physics->SetVelocity({0, 0});
        hero->transform()->SetPosition({x, y, 0});
    }
    static void SetHard(bool hard) {
        CharHandler::charHandler->currentDif =
            hard ? CharChoice::Difficult::HARD : CharChoice::Difficult::EASY;
    }
    // A fixed step: whole frames until the physics clock has moved on by one step.
    void FixedSteps(int steps) {
        for (int i = 0; i < steps; ++i) {
            double before = Time::fixedTime();
            game.RunUntil([&] { return Time::fixedTime() != before; }, 5);
        }
    }
};
