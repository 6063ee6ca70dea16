#include <gtest/gtest.h>

#include <cmath>

#include "TestGame.h"
#include "enemies/TargetedBullet.h"
#include "enemies/bosses/BossRoom.h"
#include "enemies/bosses/BossSildra.h"
#include "hero/CharHandler.h"
#include "hero/Character.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Resources.h"

namespace {
Character* Hero() { return Character::activeCharacter.get(); }

// The pikes in flight: shots of the boss, the ones carrying the boss's pike damage.
std::vector<TargetedBullet*> Pikes(TestGame& game) {
    std::vector<TargetedBullet*> pikes;
    for (TargetedBullet* b : game.FindAll<TargetedBullet>())
        if (b->gameObject()->name.find("Pike") != std::string::npos) pikes.push_back(b);
    return pikes;
}

// The arena of the shipped fight on easy or hard, walked into from its trigger: her, once she is there.
BossSildra* WalkIn(TestGame& game, bool hard) {
    game.Step(3);
    if (hard) CharHandler::charHandler->currentDif = CharChoice::Difficult::HARD;
    Vector3 t = game.Object("Arena Trigger")->transform()->position();
    Hero()->transform()->SetPosition({t.x, 0.02f, 0});
    game.Step(3);
    return BossRoom::bossRoom ? BossRoom::bossRoom->currentBoss.As<BossSildra>().get() : nullptr;
}
}  // namespace

// The shipped fight: her second stage keeps away and throws pikes that carry her difficulty's damage.
TEST(SildraPike, StageTwoThrowsAPikeAtTheHeroThatCostsItsDamage) {
    for (bool hard : {false, true}) {
        TestGame game("boss_sildra");
        BossSildra* boss = WalkIn(game, hard);
        ASSERT_TRUE(boss);
        const int damage = boss->pikeDamage;
        EXPECT_EQ(damage, hard ? 35 : 25);
        boss->isImmortal = false;
        boss->TakeInstantDamage(boss->CurHealth() - boss->MaxHealth() * 60 / 100);
        ASSERT_TRUE(game.RunUntil([&] { return boss->enterStageTwo; }, 10));
        Hero()->SetHealth(100);
        ASSERT_TRUE(game.RunUntil([&] { return !Pikes(game).empty(); }, 60 * 8)) << "hard " << hard;
        TargetedBullet* pike = Pikes(game).front();
        EXPECT_FLOAT_EQ(pike->damage, float(damage));
        // It flies toward the hero: its up axis points from the hand to him.
        Vector3 from = pike->transform()->position(), to = Hero()->transform()->position();
        float angle = pike->transform()->eulerAngles().z * 3.14159265f / 180.f;
        Vector2 up{-std::sin(angle), std::cos(angle)};
        EXPECT_GT(up.x * (to.x - from.x), 0.f) << "aimed at the hero's side";
        Ref<GameObject> flying = pike->gameObject();
        int before = Hero()->health();
        ASSERT_TRUE(game.RunUntil([&] { return !flying; }, 60 * 3));
        EXPECT_EQ(before - Hero()->health(), damage) << "hard " << hard;
    }
}

// The answer to her second stage, played by keys: the hero stands off where she does not flee, turned to
// her, and raises his guard as her pike comes; the pike turns back and costs her its damage, not him.
TEST(SildraPike, TheGuardRaisedByItsKeySendsThePikeBackAtHer) {
    for (bool hard : {false, true}) {
        TestGame game("boss_sildra");
        BossSildra* boss = WalkIn(game, hard);
        ASSERT_TRUE(boss);
        boss->isImmortal = false;
        boss->TakeInstantDamage(boss->CurHealth() - boss->MaxHealth() * 70 / 100);
        ASSERT_TRUE(game.RunUntil([&] { return boss->enterStageTwo && !boss->escapeWalk; }, 60 * 5));
        // Walk to 5.5 from her on his side and face her; should she flee from him on the way, walk anew
        // once she stands.
        auto at = [&] { return Hero()->transform()->position().x; };
        float spot = 0;
        for (int tries = 0; tries < 4; ++tries) {
            ASSERT_TRUE(game.RunUntil([&] { return !boss->escapeWalk; }, 60 * 5));
            float bx = boss->transform()->position().x;
            spot = bx + (at() < bx ? -5.5f : 5.5f);
            const char* key = spot > at() ? "D" : "A";
            game.Press(key);
            game.RunUntil([&] { return std::fabs(at() - spot) < 0.3f || boss->escapeWalk; }, 60 * 8);
            game.Release(key);
            if (!boss->escapeWalk && std::fabs(at() - spot) < 0.3f) break;
        }
        ASSERT_LT(std::fabs(at() - spot), 0.3f) << "hard " << hard;
        float toHer = boss->transform()->position().x > at() ? 1.f : -1.f;
        if ((toHer > 0) != Hero()->facedRight()) game.Tap(toHer > 0 ? "D" : "A");
        game.Step(2);
        Hero()->SetHealth(100);
        ASSERT_TRUE(game.RunUntil(
            [&] {
                for (TargetedBullet* p : Pikes(game))
                    if (std::fabs(p->transform()->position().x - Hero()->transform()->position().x) < 3)
                        return true;
                return false;
            },
            60 * 8))
            << "hard " << hard;
        Ref<GameObject> flying = Pikes(game).front()->gameObject();
        int herHealth = boss->CurHealth();
        game.Press("K");
        ASSERT_TRUE(game.RunUntil([&] { return !flying; }, 60 * 3));
        game.Release("K");
        EXPECT_EQ(Hero()->health(), 100) << "hard " << hard;
        EXPECT_EQ(herHealth - boss->CurHealth(), boss->pikeDamage) << "hard " << hard;
    }
}

TEST(SildraLightStrike, ItsSoundIsCheckedWhenAFileNamesItAndTheShippedOneIsValid) {
    TestGame game;
    try {
        game.LoadSceneText(R"({"objects": [{"id": 1, "name": "Strike",
            "components": [{"type": "LightStrike", "soundClip": "bad_wave"}]}]})");
        ADD_FAILURE() << "a strike naming a sound of an unknown wave was accepted";
    } catch (const DataError& e) {
        EXPECT_NE(std::string(e.what()).find("unknown wave"), std::string::npos) << e.what();
    }
    EXPECT_EQ(Resources::TemplateProblem("templates/enemies/bosses/SildraLightStrike"), "");
    EXPECT_EQ(Resources::TemplateProblem("templates/enemies/bosses/SildraPike"), "");
}
