#include <gtest/gtest.h>

#include "Playthrough.h"
#include "hero/CharChoice.h"
#include "hero/CharHandler.h"
#include "hero/Talvek.h"
#include "level_run.h"
#include "platform/storage/Prefs.h"
#include "ui/UILevelInfo.h"
#include "ui/UIPortretDialogs.h"

TEST(RuinsLevel, StatisticsCountWhatIsPlacedOnBothDifficulties) {
    for (const char* difficulty : {"EASY", "HARD"}) {
        TestGame game;
        game.LoadSceneText(std::string(R"({"name": "choice", "objects": [{"id": 1, "name": "Choice",
            "components": [{"type": "CharChoice", "character": "TALVEK", "difficult": ")") +
                           difficulty + R"("}]}]})");
        game.Step();
        game.LoadScene("ruins").Step(2);
        ASSERT_TRUE(UILevelInfo::levelInfo) << difficulty;
        PlacedCounts placed = CountPlaced(game);
        EXPECT_EQ(placed.coins, UILevelInfo::GetData(0, true)) << difficulty;
        EXPECT_EQ(placed.secrets, UILevelInfo::GetData(3, true)) << difficulty;
        EXPECT_EQ(placed.enemies, UILevelInfo::GetData(1, true)) << difficulty;
    }
}

// Talvek on easy, from the spawn to the exit: hears the keeper out with the submit key and takes his gift,
// fights each Gondra kind, steps on the plate that drops the gate and lays the bridge, and leaves through
// the statistics screen.
TEST(RuinsPlaythrough, TalvekWalksTheRuinsOnEasy) {
    TestGame game{"ruins"};
    game.Run(0.5);
    Playthrough play{game};
    ASSERT_TRUE(play.hero() && play.hero()->gameObject()->GetComponent<Talvek>());
    ASSERT_EQ(CharHandler::charHandler->currentDif, CharChoice::Difficult::EASY);
    EXPECT_EQ(CharHandler::charHandler->levelCharacter, CharChoice::Char::TALVEK)
        << "the hero the level stores";
    EXPECT_TRUE(game.Object("Entrance Dust"));

    ASSERT_TRUE(play.RunTo(3));
    game.Press("D");
    ASSERT_TRUE(play.WaitFor([] { return UIPortretDialogs::isEnabled; }, 3)) << "the keeper speaks";
    game.Release("D");
    EXPECT_TRUE(play.hero()->lockPlayer);
    int parts = 0;
    while (UIPortretDialogs::isEnabled && parts < 10) {
        game.Tap("Return").Run(0.5);
        ++parts;
    }
    EXPECT_EQ(parts, 3) << "one press for each of the three replicas";
    EXPECT_FALSE(game.Object("Keeper")->activeSelf()) << "he is gone";
    EXPECT_TRUE(game.Object("Keeper Gift")->activeSelf()) << "and left his coins";
    EXPECT_FALSE(game.Object("Entrance Dust")) << "the dust at the door settled by itself";

    struct Leg {
        float x;
        const char* enemy;
    } legs[] = {{9, "Gondra"}, {30, nullptr},         {36, "Gondra Tank"}, {56, "Gondra Shield Dasher"},
                {67, nullptr}, {80, "Gondra Fighter"}};
    for (const Leg& leg : legs) {
        ASSERT_TRUE(play.RunTo(leg.x)) << "stopped at " << play.HeroAt().x << " on the way to " << leg.x;
        if (leg.enemy) {
            ASSERT_TRUE(Engage(game, play, NearestEnemy(game, play, leg.enemy), 30)) << leg.enemy;
        }
        if (leg.x == 30) {
            EXPECT_TRUE(game.Object("Hall Torches/Torch 4")->activeSelf()) << "lit one by one as he came in";
        }
        if (leg.x == 67) {
            EXPECT_FALSE(game.Object("Gate")) << "the plate dropped the gate";
            EXPECT_TRUE(game.Object("Bridge")->activeSelf()) << "and laid the bridge";
        }
    }
    EXPECT_GT(play.HeroAt().y, -0.1f) << "over the bridge, not through the pit";
    EXPECT_EQ(UILevelInfo::GetData(1, false), 4) << "every enemy of the easy set";
    EXPECT_GT(play.hero()->health(), 20);

    const int coins = UILevelInfo::GetData(0, true) - 2;  // all but the two behind the seal
    ASSERT_TRUE(FinishLevel(game, play));
    EXPECT_EQ(Prefs::GetInt("coinsCollected"), coins) << "the level's coins went into the bank";
    EXPECT_EQ(Prefs::GetInt("LevelVisible_10"), 1) << "the last arena opens on the map";
    EXPECT_TRUE(game.ArriveIn("level_map"));
}

// The cracked seal left of the spawn gives way to a shot; behind it wait a secret vase and two coins.
TEST(RuinsLevel, TheCrackedSealGivesWayToAShot) {
    TestGame game{"ruins"};
    game.Run(0.5);
    Playthrough play{game};
    ASSERT_TRUE(play.RunTo(-2));
    game.Run(0.3).Press("L").Run(0.8).Release("L");  // the throw wants the hero standing and the key held
    ASSERT_TRUE(play.WaitFor([&] { return !game.Object("Cracked Seal"); }, 3)) << "the shot broke it";
    ASSERT_TRUE(play.RunTo(-5.6f, 5));
    play.FightUntil([] { return Prefs::GetInt("Secret_ruins_vase") == 1; }, 3);
    EXPECT_EQ(Prefs::GetInt("Secret_ruins_vase"), 1);
    EXPECT_EQ(UILevelInfo::GetData(3, false), 1);
    EXPECT_EQ(play.hero()->coins(), 2);
}
