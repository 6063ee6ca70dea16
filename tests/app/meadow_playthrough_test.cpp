#include <gtest/gtest.h>

#include "Levels.h"
#include "Routes.h"
#include "level/UILevelInfo.h"
#include "platform/storage/Prefs.h"

// The meadow on easy with Talvek from the spawn to the exit; the statistics screen then banks the coins,
// the fighter's loot among them, and opens the hills on the map.
TEST(MeadowPlaythrough, SpawnToExitBanksTheCoinsAndOpensTheHills) {
    TestGame game{"meadow"};
    game.Run(0.5);
    Playthrough play{game};
    ASSERT_NE(play.hero(), nullptr);
    EXPECT_EQ(Hero::Kind(play.hero()), CharChoice::Char::TALVEK);

    routes::Meadow(game, play);
    if (HasFatalFailure()) return;
    EXPECT_EQ(levels::Found().kills, 3) << "the three enemies of the easy set";
    EXPECT_EQ(levels::Found().secrets, levels::Placed().secrets) << "every secret found";
    EXPECT_EQ(game.Object("Sparkle"), nullptr);
    EXPECT_EQ(game.Object("Root"), nullptr) << "the root burst under the hero's feet";
    EXPECT_EQ(levels::Found().items, 1) << "the sparkle on the field counts as a caught item";
    int coins = levels::Found().coins;
    EXPECT_GE(coins, 20);

    routes::BankAndLeave(game, play);
    EXPECT_EQ(Prefs::GetInt("coinsCollected", 0), coins);
    EXPECT_EQ(Prefs::GetInt("LevelVisible_3", 0), 1);
}
