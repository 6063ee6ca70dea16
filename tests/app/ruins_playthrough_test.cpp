#include <gtest/gtest.h>

#include <cmath>

#include "Levels.h"
#include "Routes.h"
#include "hero/CharChoice.h"
#include "hero/CharHandler.h"
#include "hero/Talvek.h"
#include "level/UILevelInfo.h"
#include "platform/storage/Prefs.h"
#include "ui/UIPortretDialogs.h"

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

    routes::Ruins(game, play);
    if (HasFatalFailure()) return;
    EXPECT_EQ(levels::Found().kills, 4) << "every enemy of the easy set";
    EXPECT_GT(play.hero()->health(), 20);

    const int coins = levels::Placed().coins - 2;  // all but the two behind the seal
    play.LeaveByTheStatistics();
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
    play.Fight(fights::standing, 3, [] { return Prefs::GetInt("Secret_ruins_vase") == 1; });
    EXPECT_EQ(Prefs::GetInt("Secret_ruins_vase"), 1);
    EXPECT_EQ(levels::Found().secrets, 1);
    EXPECT_EQ(play.hero()->coins(), 2);
}

// The hall is dark before the torches: the gloom hangs over it and its glow is out.
TEST(RuinsLevel, TheHallWaitsInTheDark) {
    TestGame game{"ruins"};
    game.Run(0.5);
    EXPECT_TRUE(game.Object("Hall Gloom")->activeSelf());
    EXPECT_FALSE(game.Object("Hall Glow")->activeSelf());
}

// The hint over the keeper is for a first visit: once he was heard, it is gone when the level loads.
TEST(RuinsLevel, TheTalkHintStaysAwayOnceTheKeeperWasHeard) {
    TestGame game;
    Prefs::SetInt("ruins_keeper_heard", 1);
    game.LoadScene("ruins").Step(2);
    EXPECT_FALSE(game.Object("Talk Hint"));
    EXPECT_TRUE(game.Object("Keeper Talk")) << "he still speaks";
}

// Loose stones by the door lie at a new tilt each visit, pinned to the floor; their moss stays upright.
TEST(RuinsLevel, FallenStonesTiltButKeepTheirMossUpright) {
    TestGame game{"ruins"};
    game.Step(2);
    auto tilt = [](float z) { return std::fabs(std::fmod(z + 540.f, 360.f) - 180.f); };
    Transform* stone = game.Object("Fallen Stones/Stone 1")->transform();
    EXPECT_LE(tilt(stone->rotationZ()), 30.f);
    EXPECT_NEAR(stone->position().y, 0.2f, 1e-4);
    EXPECT_NEAR(tilt(game.Object("Fallen Stones/Stone 1/Moss")->transform()->rotationZ()), 0, 1e-3);
    float x = game.Object("Fallen Stones/Stone 2")->transform()->position().x;
    EXPECT_GE(x, 10.2f);
    EXPECT_LE(x, 10.8f);
}
