#include <gtest/gtest.h>

#include "Levels.h"
#include "Routes.h"
#include "level/UILevelInfo.h"
#include "platform/storage/Prefs.h"

// The hills on easy with Sildra from the spawn to the exit; the statistics screen then banks the coins
// and opens the map's next entry.
TEST(HillsPlaythrough, SpawnToExitBanksTheCoinsAndOpensTheNextEntry) {
    TestGame game{"hills"};
    game.Run(0.5);
    Playthrough play{game};
    ASSERT_NE(play.hero(), nullptr);
    EXPECT_EQ(Hero::Kind(play.hero()), CharChoice::Char::SILDRA);
    GameObject* sails = game.Object("Windmill/Sails");
    ASSERT_NE(sails, nullptr);
    float turned = sails->transform()->localEulerAngles().z;
    game.Run(0.5);
    EXPECT_NE(sails->transform()->localEulerAngles().z, turned) << "the windmill's sails turn in the wind";

    routes::Hills(game, play);
    if (HasFatalFailure()) return;
    EXPECT_EQ(levels::Found().secrets, levels::Placed().secrets) << "every secret found";
    EXPECT_EQ(game.Object("Burst Stone"), nullptr) << "the stone before the ranger burst";
    EXPECT_TRUE(game.Object("Spring Sound")->activeSelf())
        << "the spring by the valley is heard once the hero comes by";
    int coins = levels::Found().coins;
    EXPECT_GE(coins, 15);

    routes::BankAndLeave(game, play);
    EXPECT_EQ(Prefs::GetInt("coinsCollected", 0), coins);
    EXPECT_EQ(Prefs::GetInt("LevelVisible_4", 0), 1);
}
