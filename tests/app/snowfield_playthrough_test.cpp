#include <gtest/gtest.h>

#include "Levels.h"
#include "Routes.h"
#include "hero/CharChoice.h"
#include "hero/CharHandler.h"
#include "hero/Korvel.h"
#include "level/UILevelInfo.h"
#include "platform/render/Light2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/RectTransform.h"
#include "world/FreezingHandler.h"

// The difficulty picks the gifts and the weather; the totals are checked with every level's.
TEST(SnowfieldLevel, EasyGivesAHeartHardABlizzard) {
    for (const char* difficulty : {"EASY", "HARD"}) {
        TestGame game;
        game.LoadSceneText(std::string(R"({"name": "choice", "objects": [{"id": 1, "name": "Choice",
            "components": [{"type": "CharChoice", "character": "KORVEL", "difficult": ")") +
                           difficulty + R"("}]}]})");
        game.Step();
        game.LoadScene("snowfield").Step(2);
        EXPECT_TRUE(FreezingHandler::freezingHandler) << "a cold level on either difficulty";
        bool hard = std::string(difficulty) == "HARD";
        EXPECT_EQ(game.Object("Easy Heart")->activeSelf(), !hard) << "a heart before the tank only on easy";
        EXPECT_EQ(game.Object("Blizzard") != nullptr, hard);
    }
}

// Korvel on easy, from the spawn to the exit: fights each Gondra kind, warms up at the fires, crosses the
// crumbling bridge, digs out the buried coins, and leaves through the statistics screen.
TEST(SnowfieldPlaythrough, KorvelCrossesTheSnowfieldOnEasy) {
    TestGame game{"snowfield"};
    game.Run(0.5);
    Playthrough play{game};
    ASSERT_TRUE(play.hero() && play.hero()->gameObject()->GetComponent<Korvel>());
    ASSERT_EQ(CharHandler::charHandler->currentDif, CharChoice::Difficult::EASY);
    EXPECT_EQ(CharHandler::charHandler->levelCharacter, CharChoice::Char::KORVEL)
        << "the hero the level stores";
    EXPECT_TRUE(game.Object("Cold Warning")) << "shown on a first crossing";

    routes::Snowfield(game, play);
    if (HasFatalFailure()) return;
    EXPECT_FALSE(game.Object("Snow Drift")) << "the drift fell apart at a touch";
    EXPECT_EQ(levels::Found().kills, 4) << "every enemy of the easy set";
    EXPECT_GT(play.hero()->health(), 30);

    int coins = play.hero()->coins();
    EXPECT_EQ(coins, 17) << "all but the two on the secret ledge";
    play.LeaveByTheStatistics();
    EXPECT_EQ(Prefs::GetInt("coinsCollected"), coins) << "the level's coins went into the bank";
    EXPECT_EQ(Prefs::GetInt("LevelVisible_9"), 1) << "the ruins open on the map";
    EXPECT_EQ(Prefs::GetInt("snowfield_crossed"), 1);
    EXPECT_TRUE(game.ArriveIn("level_map"));
}

// The cold meter is on the display from the first step, and its fill follows the meter.
TEST(SnowfieldLevel, TheColdBarShowsTheMeter) {
    TestGame game{"snowfield"};
    GameObject* bar = game.Object("Interface/Display/Cold");
    ASSERT_TRUE(bar);
    EXPECT_FALSE(bar->activeSelf());
    game.Run(0.5);
    EXPECT_TRUE(bar->activeSelf());
    game.Run(5);  // away from the fire by the spawn: 4 a second
    auto* fill = game.Object("Interface/Display/Cold/Fill")->GetComponent<RectTransform>();
    auto* full = game.Object("Interface/Display/Cold/Back")->GetComponent<RectTransform>();
    int shown = int(routes::Cold());
    EXPECT_GT(shown, 15);
    EXPECT_EQ(fill->sizeDelta.x, float(int(full->rect().width / 100 * float(shown))));
}

// The warning sign is for a first crossing: once the far end was reached, it is gone when the level loads.
TEST(SnowfieldLevel, ColdWarningStaysAwayAfterTheFirstCrossing) {
    TestGame game;
    Prefs::SetInt("snowfield_crossed", 1);
    game.LoadScene("snowfield").Step(2);
    EXPECT_FALSE(game.Object("Cold Warning"));
}

// The ledge above the tank's stretch: a block to climb, a jump up, and the ice wall thaws as the hero comes
// near; behind it a secret vase.
TEST(SnowfieldLevel, TheIceWallOnTheLedgeThawsAndHidesASecret) {
    TestGame game{"snowfield"};
    game.Run(0.5);
    Playthrough play{game};
    ASSERT_TRUE(play.RunTo(36));
    ASSERT_TRUE(play.Fight(fights::combo, 30, {}, play.NearestEnemy("Gondra Tank")));
    ASSERT_TRUE(play.RunTo(42.3f));
    ASSERT_TRUE(play.WaitFor([&] { return play.hero()->isGrounded; }, 2));
    EXPECT_NEAR(play.HeroAt().y, 3, 0.1) << "up on the block";
    game.Press("Space").Step(6).Press("D").Step(18).Release("Space");
    ASSERT_TRUE(play.WaitFor([&] { return play.hero()->isGrounded && play.HeroAt().x > 44; }, 3));
    game.Release("D");
    EXPECT_NEAR(play.HeroAt().y, 5, 0.1) << "on the ledge";
    ASSERT_TRUE(play.RunTo(46.5f, 5));
    EXPECT_FALSE(game.Object("Ice Wall")->activeSelf()) << "it thawed";
    EXPECT_TRUE(game.Object("Thaw Glow")->activeSelf());
    ASSERT_TRUE(play.RunTo(48.3f, 5));
    play.Fight(fights::standing, 3, [] { return Prefs::GetInt("Secret_snowfield_vase") == 1; });
    EXPECT_EQ(levels::Found().secrets, 1);
}

// The frost cloud keeps to the side the hero faces; the flurry by the exit
// sleeps while he is far from it; the lamp by the weak bridge flickers and the haze above drifts.
TEST(SnowfieldLevel, FrostBreathFollowsTheHerosFaceAndTheLampFlickers) {
    TestGame game{"snowfield"};
    game.Run(0.5);
    Playthrough play{game};
    EXPECT_FALSE(game.Object("Flurry")->activeSelf());
    auto breath = [&] { return game.Object("Frost Breath")->transform()->position().x - play.HeroAt().x; };
    ASSERT_TRUE(play.RunTo(3));
    EXPECT_NEAR(breath(), 0.45f, 0.05f);
    ASSERT_TRUE(play.RunTo(1));
    EXPECT_NEAR(breath(), -0.45f, 0.05f);
    auto* flame = game.Object("Bridge Lamp/Lamp Flame")->GetComponent<Light2D>();
    ASSERT_TRUE(flame);
    float seen = flame->intensity, lowest = seen, highest = seen;
    for (int i = 0; i < 120; ++i) {
        game.Step();
        lowest = std::min(lowest, flame->intensity);
        highest = std::max(highest, flame->intensity);
    }
    EXPECT_GT(highest - lowest, 0.1f) << "the lamp by the weak bridge flickers";
    auto* haze = game.Object("Snow Haze")->GetComponent<SpriteRenderer>();
    auto* echo = game.Object("Haze Echo")->GetComponent<SpriteRenderer>();
    EXPECT_GT(haze->material.mainTextureOffset.x, 0.05f) << "the haze drifts";
    EXPECT_EQ(echo->material.mainTextureOffset.x, haze->material.mainTextureOffset.x)
        << "its echo drifts with it";
}
