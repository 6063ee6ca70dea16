/*
 * Shared base for the enemy tests: a loaded level with its hero, plus a way to read and write
 * enemy state that is not public. EnemyLevel finds enemies by name and can put one to sleep so
 * that a test decides when it acts. EnemyPeek hands out pointers to members, which a test applies
 * to whatever Enemy it got from the level.
 */
#pragma once
#include <string>

#include "TestGame.h"
#include "enemies/Enemy.h"
#include "enemies/kinds/EnemyFighter.h"
#include "hero/Hero.h"
#include "platform/core/Time.h"

// Reaches the enemy base's own state from tests, as the kinds do.
struct EnemyPeek : Enemy {
    static float Enemy::*resistance() { return &EnemyPeek::damageResistance; }
    static float Enemy::*tick() { return &EnemyPeek::takeDamageTick; }
    static float Enemy::*stun() { return &EnemyPeek::stunTime; }
    static bool Enemy::*grounded() { return &EnemyPeek::isGrounded; }
    static bool Enemy::*faced() { return &EnemyPeek::facedRight; }
    static int Enemy::*hp() { return &EnemyPeek::health; }
    static int Enemy::*maxHp() { return &EnemyPeek::maxHealth; }
    static Ref<Transform> Enemy::*aim() { return &EnemyPeek::target; }
    static Ref<Animator> Enemy::*animator() { return &EnemyPeek::anim; }
    static Ref<Rigidbody2D> Enemy::*body() { return &EnemyPeek::rb; }
    static std::vector<EnemyBuff> Enemy::*buffList() { return &EnemyPeek::buffs; }
    static float Buff(const Enemy& e, EnemyBuffs kind) {
        // The explicit pointer type keeps this a call on Enemy, so it works for a const enemy of
        // whatever kind.
        float (Enemy::*get)(EnemyBuffs) const = &EnemyPeek::GetBuffValue;
        return (e.*get)(kind);
    }
};

// The enemies test level, settled for half a second.
struct EnemyLevel {
    TestGame game;
    Character* hero = nullptr;

    EnemyLevel() {
        game.LoadScene("enemies_test");
        game.Run(0.5);
        // Fetched only after the scene has run, when the level's hero is there to be found.
        hero = Hero::Active();
    }

    // Null both when no object has the name and when it is not this kind of enemy.
    EnemyFighter* Fighter(const std::string& name) const {
        GameObject* go = game.Object(name);
        return go ? go->GetComponent<EnemyFighter>() : nullptr;
    }
    Enemy* Any(const std::string& name) const {
        GameObject* go = game.Object(name);
        return go ? go->GetComponent<Enemy>() : nullptr;
    }
    // Switches off what wakes the enemy and puts it to sleep.
    Enemy* Asleep(const std::string& name) const {
        // Not checked for null, so the name must exist in the level.
        GameObject* go = game.Object(name);
        for (auto* b : go->GetComponents<Behaviour>())
            if (!dynamic_cast<Enemy*>(b) && !dynamic_cast<Animator*>(b) && !dynamic_cast<Rigidbody2D*>(b) &&
                !dynamic_cast<Collider2D*>(b) && !dynamic_cast<AudioSource*>(b))
                b->SetEnabled(false);
        // The enemy, its animator, body, colliders and sound stay enabled; other behaviours were
        // switched off above. A test can wake it again by undoing the two lines below.
        Enemy* e = go->GetComponent<Enemy>();
        e->isTriggered = false;
        e->Freeze();
        return e;
    }
    void PlaceHero(float x, float y) { TestGame::Place(*Hero::TransformOf(hero), x, y); }
};
