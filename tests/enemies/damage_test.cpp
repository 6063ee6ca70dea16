/*
 * Checks how an enemy gains and loses health, from the bare damage rule to what a death leaves
 * behind. The tests take a fighter from the shared enemies level, set its health, resistance or
 * boss flag through EnemyPeek, then call the public damage, heal, buff and stun methods. Results
 * are read from the enemy, from the last damage number shown, and from the level's coins and kill
 * count. Timed effects are checked by running the game just short of their end and just past it.
 */
#include <gtest/gtest.h>

#include "Levels.h"
#include "enemies/AISummon.h"
#include "enemy_level.h"
#include "level/UILevelInfo.h"
#include "platform/core/Reflect.h"
#include "ui/UIDamageNumbers.h"
#include "world/NPCLoot.h"
#include "world/OneCoin.h"

namespace {
// The level's loot handler and two solid coins on the enemy; the coins on the ground tell a drop.
NPCLoot* GiveTwoCoins(Enemy* e) {
    GameObject::Create("Loot Handler")->AddComponent<NPCLootHandler>()->coinPreff =
        Template{"templates/world/Coin"};
    auto* loot = e->gameObject()->AddComponent<NPCLoot>();
    loot->lootType = NPCLootType::SOLID;
    loot->lootBase.expectedCoins = 2;
    return loot;
}
// Compare this before and after a death, since the level may already have coins on the ground.
size_t CoinsLying(EnemyLevel& level) { return level.game.FindAll<OneCoin>().size(); }
}  // namespace

TEST(EnemyDamage, RuleInSinglePrecision) {
    // The results do not follow plain percentages, so the table is the rule to keep: at resistance
    // 1 a hit of 10 takes 9, but 25, 50 and 100 take their full count, and at 40 a hit of 10 takes
    // 5, not 6. At 100 and above nothing is taken.
    struct Case {
        int count;
        float resistance;
        int taken;
    } cases[] = {
        {1, 1, 1},   {5, 1, 4},    {10, 1, 9},   {20, 1, 19},   {25, 1, 25}, {50, 1, 50},   {100, 1, 100},
        {10, 40, 5}, {10, 100, 0}, {10, 150, 0}, {10, 1.5f, 9}, {10, 21, 7}, {100, 21, 79}, {0, 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Enemy::DamageTaken(c.count, c.resistance), c.taken) << c.count << " at r " << c.resistance;
}

TEST(EnemyDamage, HitsOnAWokenFighter) {
    EnemyLevel level;
    EnemyFighter* f = level.Fighter("Patrol Fighter");
    ASSERT_TRUE(f);
    // Resistance 10 and an Armor buff of 30: r = 40, a hit of 10 takes 5.
    f->*EnemyPeek::resistance() = 10;
    f->TakeBuff(EnemyBuff(EnemyBuffs::Armor, 30, EnemyBuff::kPermanent));
    f->TakeDamage(10);
    // The fighter had 30 health, and the hit took 5.
    EXPECT_EQ(f->CurHealth(), 25);
    EXPECT_EQ(UIDamageNumbers::damageNumbers->lastNumber, 5);
    EXPECT_FLOAT_EQ(f->damageTime(), 0.35f);
    EXPECT_EQ(f->State(), Enemy::EnemyAnimaStates::Damage);
    ASSERT_TRUE(f->healthBar) << "the first wound attaches a bar";

    // r = 100: no loss and no number, but the hurt tick and state still come.
    f->*EnemyPeek::resistance() = 99;
    // With no Armor buff the buff value reads as 1, not 0, so 99 plus 1 gives the r of 100.
    f->BreakAllBuffs();
    // Cleared so that a 0 after the hit proves no number was shown; the 5 from before would hide
    // it.
    UIDamageNumbers::damageNumbers->lastNumber = 0;
    f->TakeDamage(10);
    EXPECT_EQ(f->CurHealth(), 25);
    EXPECT_EQ(UIDamageNumbers::damageNumbers->lastNumber, 0);
    EXPECT_EQ(f->State(), Enemy::EnemyAnimaStates::Damage);
}

TEST(EnemyDamage, BossTakesTheCountUnchanged) {
    EnemyLevel level;
    Enemy* boss = level.Any("Patrol Fighter");
    // An ordinary fighter becomes a boss by this flag alone. With the same hit of 10 it loses the
    // full 10, where the table above gives 9 at resistance 1.
    boss->isEnemyBoss = true;
    boss->*EnemyPeek::maxHp() = 100;
    boss->*EnemyPeek::hp() = 100;
    boss->TakeDamage(10);
    EXPECT_EQ(boss->CurHealth(), 90);
    EXPECT_LE(boss->damageTime(), 0) << "no hurt tick from a hit";
    EXPECT_FALSE(boss->healthBar);
    EXPECT_NE(boss->State(), Enemy::EnemyAnimaStates::Damage);
    // Instant damage does start a boss's hurt tick.
    boss->TakeInstantDamage(10);
    // Instant damage is reduced even for a boss: 10 takes 9, so 90 falls to 81.
    EXPECT_EQ(boss->CurHealth(), 81);
    EXPECT_FLOAT_EQ(boss->damageTime(), 0.35f);
}

TEST(EnemyDamage, HealNumbersAndCap) {
    EnemyLevel level;
    Enemy* e = level.Any("Patrol Fighter");
    e->*EnemyPeek::maxHp() = 100;
    // Health is written directly, then healed. 98 plus 5 stops at 100 and shows no number; 90 plus
    // 5 shows the heal as -5, as heals are negative numbers; at 0 health a heal does nothing.
    struct Case {
        int before, heal, after, number;
    } cases[] = {{98, 5, 100, 0}, {90, 5, 95, -5}, {0, 5, 0, 0}};
    for (const auto& c : cases) {
        e->*EnemyPeek::hp() = c.before;
        UIDamageNumbers::damageNumbers->lastNumber = 0;
        e->TakeHeal(c.heal);
        EXPECT_EQ(e->CurHealth(), c.after) << c.before;
        EXPECT_EQ(UIDamageNumbers::damageNumbers->lastNumber, c.number) << c.before;
    }
    e->*EnemyPeek::hp() = 50;
    e->TakeDamage(-500);  // a negative hit never lifts health over the maximum
    EXPECT_EQ(e->CurHealth(), 100);
}

TEST(EnemyDamage, BuffsReplaceAndHealOncePerRecord) {
    EnemyLevel level;
    Enemy* e = level.Any("Patrol Fighter");
    e->TakeBuff(EnemyBuff(EnemyBuffs::Armor, 20, 3));
    e->TakeBuff(EnemyBuff(EnemyBuffs::Armor, 50, 4));
    // The second Armor buff replaces the first in value and time; 20 and 50 are not added up, nor
    // is a second record kept.
    ASSERT_EQ((e->*EnemyPeek::buffList()).size(), 1u);
    EXPECT_FLOAT_EQ(EnemyPeek::Buff(*e, EnemyBuffs::Armor), 50);
    EXPECT_FLOAT_EQ((e->*EnemyPeek::buffList())[0].time, 4);
    EXPECT_FLOAT_EQ(EnemyPeek::Buff(*e, EnemyBuffs::Damage), 1) << "no buff of a kind reads 1";

    // A value-5 buff of 3.7 heals 3 once; the same buff again heals again.
    e->*EnemyPeek::hp() = 10;
    // The value is cut to a whole number, so 10 becomes 13. The buff is permanent, yet running on
    // does not heal again; only taking it anew does, from 13 to 16.
    e->TakeBuff(EnemyBuff(EnemyBuffs::Heal, 3.7f, EnemyBuff::kPermanent));
    level.game.Run(0.2);
    EXPECT_EQ(e->CurHealth(), 13);
    e->TakeBuff(EnemyBuff(EnemyBuffs::Heal, 3.7f, EnemyBuff::kPermanent));
    level.game.Run(0.2);
    EXPECT_EQ(e->CurHealth(), 16);
    // Timed buffs run out.
    level.game.Run(4);
    EXPECT_FLOAT_EQ(EnemyPeek::Buff(*e, EnemyBuffs::Armor), 1);
}

TEST(EnemyDamage, DeathLeavesRegistryCountsOnceAndIsGoneAfterOneAndAHalfSeconds) {
    EnemyLevel level;
    Enemy* e = level.Any("Patrol Fighter");
    GiveTwoCoins(e);
    const size_t before = CoinsLying(level);
    // The Ref turns false once the object is destroyed, which lets the test ask about it after e
    // itself can no longer be used.
    Ref<GameObject> go = e->gameObject();
    ASSERT_EQ(Enemy::GetAtPoint({22, 0.9f}, 0.5f).size(), 1u);
    e->TakeDamage(100);
    EXPECT_TRUE(e->isDead);
    // Both are called on an enemy that is already dead; neither may throw the loot or count the
    // kill a second time.
    e->Die();
    e->Kill();
    EXPECT_EQ(CoinsLying(level), before + 2) << "the loot is thrown once";
    EXPECT_EQ(levels::Found().kills, 1) << "a kill counts once";
    EXPECT_TRUE(Enemy::GetAtPoint({22, 0.9f}, 0.5f).empty());
    EXPECT_EQ(go->layer(), 2);
    // A dead enemy leaves the point lookup at once, but its object stays for 1.5 seconds: still
    // there at 1.4, gone at 1.6.
    level.game.Run(1.4);
    EXPECT_TRUE(go);
    level.game.Run(0.2);
    EXPECT_FALSE(go);
}

TEST(EnemyDamage, SummonedEnemyDropsNoLootButCountsAKill) {
    EnemyLevel level;
    Enemy* e = level.Any("Patrol Fighter");
    GiveTwoCoins(e);
    const size_t before = CoinsLying(level);
    // The long life time keeps the summon from running out, so the death comes from the damage. It
    // carries the same loot as an ordinary enemy, so the missing coins are due to AISummon.
    e->gameObject()->AddComponent<AISummon>()->lifeTime = 100;
    e->TakeInstantDamage(1000);
    EXPECT_TRUE(e->isDead);
    EXPECT_EQ(CoinsLying(level), before);
    EXPECT_EQ(levels::Found().kills, 1);
}

TEST(EnemyDamage, SummonRunsOutWithoutAKill) {
    EnemyLevel level;
    Ref<GameObject> go = level.game.Object("Patrol Fighter");
    go->AddComponent<AISummon>()->lifeTime = 0.5f;
    level.game.Run(0.6);
    // Gone at 0.6 seconds, so an expired summon does not lie around for 1.5 seconds as a killed
    // enemy does.
    EXPECT_FALSE(go);
    EXPECT_EQ(levels::Found().kills, 0);
}

TEST(EnemyDamage, ImmortalFighterIgnoresEverything) {
    EnemyLevel level;
    EnemyFighter* f = level.Fighter("Immortal Fighter");
    ASSERT_TRUE(f->immortal);
    f->TakeDamage(50);
    f->TakeDamagePunch(50);
    f->TakeInstantDamage(50);
    f->TakeStun(2, {0, 0}, 30);
    f->TakeInstaStun(2);
    EXPECT_EQ(f->CurHealth(), f->MaxHealth());
    // The stun field holds time left, so 0 or less means not stunned.
    EXPECT_LE(f->*EnemyPeek::stun(), 0);
}

TEST(EnemyDamage, StunWinsTheTintAndPushesAway) {
    EnemyLevel level;
    Enemy* e = level.Any("Patrol Fighter");
    e->TakeDamage(1);
    // The source is at x 21 and the fighter near 22, so the push must go towards +x. The hit just
    // before makes the hurt and stun tints compete.
    e->TakeStun(1, {21, 0.9f}, 4);
    EXPECT_GT((e->*EnemyPeek::body())->velocity().x, 0.5f) << "pushed away from the point";
    level.game.Step(2);
    ASSERT_TRUE(e->sp);
    Color tint = e->sp->color;
    EXPECT_TRUE(tint.r == 0 && tint.g == 1) << "an enemy hit while stunned shows green";
    // Past the 1 second stun, so colour and state must both be back to normal.
    level.game.Run(1.2);
    tint = e->sp->color;
    EXPECT_TRUE(tint.r == 1 && tint.g == 1 && tint.b == 1);
    EXPECT_EQ(e->State(), Enemy::EnemyAnimaStates::Idle);
}
