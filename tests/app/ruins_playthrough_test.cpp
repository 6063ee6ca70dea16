#include <gtest/gtest.h>

#include <cmath>

#include "Playthrough.h"
#include "hero/CharChoice.h"
#include "hero/CharHandler.h"
#include "hero/Talvek.h"
#include "level/UILevelInfo.h"
#include "level_run.h"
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

    EXPECT_FALSE(game.Object("Keeper Lamp")->activeSelf()) << "his lamp is out until he has spoken";
    EXPECT_FALSE(game.Object("Gift Glow")->activeSelf());
    EXPECT_TRUE(game.Object("Talk Hint")->activeSelf()) << "a first visit shows who to talk to";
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
    EXPECT_TRUE(game.Object("Keeper Lamp")->activeSelf()) << "he left his lamp burning";
    EXPECT_TRUE(game.Object("Gift Glow")->activeSelf()) << "over his gift";
    EXPECT_FALSE(game.Object("Keeper Song")) << "his song ended with the talk";
    EXPECT_FALSE(game.Object("Talk Hint")->activeSelf());
    EXPECT_TRUE(game.Object("Way Sign")->activeSelf()) << "a sign points on into the ruins";
    EXPECT_NEAR(game.Object("Way Sign/Board")->transform()->localPosition().y, 0, 0.05)
        << "risen from the floor";
    EXPECT_EQ(Prefs::GetInt("ruins_keeper_heard"), 1);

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
            EXPECT_FALSE(game.Object("Hall Gloom")->activeSelf()) << "the gloom left the hall";
            EXPECT_TRUE(game.Object("Hall Glow")->activeSelf());
            EXPECT_GT(
                game.Object("Hall Torches/Hall Spirit Anchor/Hall Spirit")->transform()->localPosition().y, 1)
                << "a spirit rises from the lit hall";
        }
        if (leg.x == 67) {
            EXPECT_FALSE(game.Object("Gate")) << "the plate dropped the gate";
            EXPECT_TRUE(game.Object("Bridge")->activeSelf()) << "and laid the bridge";
        }
    }
    EXPECT_GT(play.HeroAt().y, -0.1f) << "over the bridge, not through the pit";
    EXPECT_EQ(UILevelInfo::GetData(Tally::enemies, false), 4) << "every enemy of the easy set";
    EXPECT_GT(play.hero()->health(), 20);

    const int coins = UILevelInfo::GetData(Tally::coins, true) - 2;  // all but the two behind the seal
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
    EXPECT_EQ(UILevelInfo::GetData(Tally::secrets, false), 1);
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
