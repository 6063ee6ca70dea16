#include <gtest/gtest.h>

#include "LevelRoutes.h"
#include "level/UILevelInfo.h"
#include "platform/storage/Prefs.h"

// The meadow on easy with Talvek from the spawn to the exit; the statistics screen then banks the coins,
// the fighter's loot among them, and opens the hills on the map.
TEST(MeadowPlaythrough, SpawnToExitBanksTheCoinsAndOpensTheHills) {
    TestGame game{"meadow"};
    game.Run(0.5);
    Playthrough play{game};
    ASSERT_NE(play.hero(), nullptr);
    EXPECT_EQ(play.hero()->characterInfo, CharChoice::Char::TALVEK);

    routes::Meadow(game, play);
    if (HasFatalFailure()) return;
    EXPECT_EQ(UILevelInfo::GetData(Tally::enemies, false), 3) << "the three enemies of the easy set";
    EXPECT_EQ(UILevelInfo::GetData(Tally::secrets, false), UILevelInfo::GetData(Tally::secrets, true))
        << "every secret found";
    EXPECT_EQ(game.Object("Sparkle"), nullptr);
    EXPECT_EQ(game.Object("Root"), nullptr) << "the root burst under the hero's feet";
    EXPECT_EQ(UILevelInfo::GetData(Tally::items, false), 1)
        << "the sparkle on the field counts as a caught item";
    int coins = UILevelInfo::GetData(Tally::coins, false);
    EXPECT_GE(coins, 20);

    routes::BankAndLeave(game);
    EXPECT_EQ(Prefs::GetInt("coinsCollected", 0), coins);
    EXPECT_EQ(Prefs::GetInt("LevelVisible_3", 0), 1);
}
