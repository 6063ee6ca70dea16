/*
 * Plays two short fights in the enemies level: in one the hero stands idle until struck, in the
 * other a fighter is punched to death. Both look at the game's state and at what is on screen,
 * such as damage numbers, blinking and health bars. Some effects show only a frame later, hence
 * the single steps before those checks.
 */
#include <gtest/gtest.h>

#include "Levels.h"
#include "enemy_level.h"
#include "hero/Character.h"
#include "hero/ColorBlink.h"
#include "level/UILevelInfo.h"
#include "ui/UIDamageFrame.h"
#include "ui/UIEnemyHealth.h"

// What a player sees in the enemies test level.

TEST(EnemiesLevel, IdleHeroIsFoundApproachedAndStruck) {
    EnemyLevel level;
    EnemyFighter* f = level.Fighter("Fighter");
    float startX = f->transform()->position().x;
    int before = level.hero->health();
    level.game.RunUntil([&] { return level.hero->health() < before; }, 600);
    ASSERT_LT(level.hero->health(), before) << "the fighters found the idle hero";
    // Tests for a multiple of 10, so two strikes landing in the same frame also pass.
    EXPECT_EQ((before - level.hero->health()) % 10, 0) << "health falls by a strike's damage";
    EXPECT_TRUE(f->isTriggered);
    level.game.Step(1);
    EXPECT_GE(level.game.FindAll<UIDamageFrame>().size(), 1u) << "a number floats over the hero";
    EXPECT_NE(level.hero->blinks->activeType, ColorBlink::BlinkType::None) << "the hero blinks";
    level.game.Run(2);
    EXPECT_LT(f->transform()->position().x, startX - 3) << "the fighter came over the low wall";
}

TEST(EnemiesLevel, FightingBackKillsAFighter) {
    EnemyLevel level;
    level.game.Run(1);
    EnemyFighter* f = level.Fighter("Fighter");
    // Refs to the fighter, and later to its bar, can be tested after the objects are destroyed;
    // the raw pointer f must not be used by then.
    Ref<GameObject> go = f->gameObject();
    size_t registered = Enemy::allEnemies.size();
    // The hero's melee finds its targets at its hit point and hits them with a punch.
    int hits = 0;
    while (!f->isDead && hits < 20) {
        Vector3 p = f->transform()->position();
        // The search may return neighbours too, so only f is hit and the kill count stays at one.
        for (Enemy* e : Enemy::GetAtPoint({p.x, p.y}, 1))
            if (e == f) e->TakeDamagePunch(12);
        ++hits;
        level.game.Run(0.4);
    }
    ASSERT_TRUE(f->isDead);
    ASSERT_TRUE(f->healthBar);
    // It leaves the list at death, while its object is still there playing the animation.
    EXPECT_EQ(Enemy::allEnemies.size(), registered - 1);
    EXPECT_EQ(levels::Found().kills, 1);
    EXPECT_EQ(f->State(), Enemy::EnemyAnimaStates::Die);
    level.game.Step(1);
    EXPECT_TRUE(f->IsAnimation("Die"));
    EXPECT_GT(f->healthBar->transform()->position().x, 99999) << "its bar is parked out of sight";
    Ref<UIEnemyHealth> bar = f->healthBar.As<UIEnemyHealth>();
    level.game.Run(1.6);
    EXPECT_FALSE(go) << "gone 1.5 s after its death";
    level.game.Step(2);
    EXPECT_FALSE(bar) << "and its bar with it";
}
