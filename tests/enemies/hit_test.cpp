/*
 * Sends the kinds of hit in Op, one at a time, to an enemy alone in a tiny scene, and compares
 * what gets through. Hit turns an Op into the matching call, Lone builds the scene from text, and
 * Name labels a failure. Each case makes its own TestGame, so no stun, mark or lost health carries
 * over to the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "enemies/bosses/BossLomisa.h"
#include "enemies/kinds/EnemyPashkel.h"
#include "enemy_level.h"

namespace {
enum class Op { Damage, Punch, Instant, Stun, PushedStun, InstaStun };
const char* Name(Op op) {
    // Indexed by the enum's value, so the order here must match Op.
    const char* names[] = {"damage", "punch", "instant", "stun", "pushed stun", "insta-stun"};
    return names[int(op)];
}
// The damage kinds use only count and the stuns only time. Stuns come from the origin while Lone
// puts the enemy at (5, 3), so a push that gets through has a direction.
void Hit(Enemy& e, Op op, int count, float time) {
    switch (op) {
        case Op::Damage:
            e.TakeDamage(count);
            break;
        case Op::Punch:
            e.TakeDamagePunch(count);
            break;
        case Op::Instant:
            e.TakeInstantDamage(count);
            break;
        case Op::Stun:
            e.TakeStun(time, {0, 0});
            break;
        case Op::PushedStun:
            e.TakeStun(time, {0, 0}, 30);
            break;
        case Op::InstaStun:
            e.TakeInstaStun(time);
            break;
    }
}
// Components are pasted into the JSON as they are, so they must be valid comma-separated objects.
// The result belongs to the game and is null if T is not among them, which is why callers assert
// it.
template <class T>
T* Lone(TestGame& game, const std::string& components) {
    game.LoadSceneText(R"({"objects": [{"id": 1, "name": "E", "position": [5, 3], "components": [)" +
                       components + "]}]}");
    game.Step(1);
    return game.Object("E")->GetComponent<T>();
}
}  // namespace

// What Lomisa refuses leaves no mark: no health lost, no stun, no hurt pose, no push.
TEST(EnemyHit, LomisaTakesOnlySpellAndMeleeHits) {
    for (Op op : {Op::Damage, Op::Punch, Op::Instant, Op::Stun, Op::PushedStun, Op::InstaStun}) {
        TestGame game;
        // Aura 1 and closeFightDamage let plain hits and punches through in full, and the high
        // knock-back limit keeps a hit of 20 from releasing a wave.
        auto* boss =
            Lone<BossLomisa>(game, R"({"type": "Rigidbody2D"}, {"type": "BossLomisa", "isEnemyBoss": true,
            "maxHealth": 200, "health": 200, "auraID": 1, "closeFightDamage": true, "damageToKnocback": 1000})");
        ASSERT_TRUE(boss);
        Hit(*boss, op, 20, 2);
        bool reaches = op == Op::Damage || op == Op::Punch;
        EXPECT_EQ(boss->CurHealth(), reaches ? 180 : 200) << Name(op);
        // Checked for the hits that reach her as well: none of these leaves her stunned.
        EXPECT_LE(boss->*EnemyPeek::stun(), 0) << Name(op);
        if (!reaches) {
            EXPECT_NE(boss->State(), Enemy::EnemyAnimaStates::Damage) << Name(op);
            EXPECT_FLOAT_EQ((boss->*EnemyPeek::body())->velocity().magnitude(), 0) << Name(op);
        }
    }
}

// A first stun holds the summoner a tenth as long and marks him; the next one within the mark holds fully.
// A stun in place is not a stun to him and leaves the mark alone.
TEST(EnemyHit, PashkelShrugsOffAFirstStun) {
    struct Case {
        Op op;
        // For a stun of 2 s with no mark, 2 / 10 = 0.2 is held and the mark becomes 15. With 6
        // left on the mark the full 2 is held and the mark goes back up to 15. InstaStun holds 2
        // either way and leaves 0 or 6 as it was.
        float markBefore, held, markAfter;
    } cases[] = {
        {Op::Stun, 0, 0.2f, 15},    {Op::PushedStun, 0, 0.2f, 15}, {Op::Stun, 6, 2, 15},
        {Op::PushedStun, 6, 2, 15}, {Op::InstaStun, 0, 2, 0},      {Op::InstaStun, 6, 2, 6},
    };
    for (const Case& c : cases) {
        TestGame game;
        auto* p = Lone<EnemyPashkel>(game, R"({"type": "Rigidbody2D"}, {"type": "EnemyPashkel"})");
        ASSERT_TRUE(p);
        // The mark is written directly, so each row tests a single stun without a first one to set
        // it up.
        p->stunned = c.markBefore;
        Hit(*p, c.op, 0, 2);
        EXPECT_FLOAT_EQ(p->*EnemyPeek::stun(), c.held) << Name(c.op) << " marked " << c.markBefore;
        EXPECT_FLOAT_EQ(p->stunned, c.markAfter) << Name(c.op) << " marked " << c.markBefore;
    }
}
