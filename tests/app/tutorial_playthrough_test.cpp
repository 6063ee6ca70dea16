#include <gtest/gtest.h>

#include "Levels.h"
#include "Routes.h"
#include "level/UILevelInfo.h"
#include "platform/storage/Prefs.h"

// The tutorial on easy from the spawn to the exit; the statistics screen then adds the level's coins to
// the bank and opens the map's next entry, the meadow.
TEST(TutorialPlaythrough, SpawnToExitBanksTheCoinsAndOpensTheMeadow) {
    TestGame game{"tutorial"};
    game.Run(0.5);
    Playthrough play{game};
    ASSERT_NE(play.hero(), nullptr);
    EXPECT_EQ(game.Object("Hard Enemies"), nullptr) << "the hard set is gone on easy, the default";
    ASSERT_TRUE(game.Object("Easy Enemies")->activeSelf());

    routes::Tutorial(game, play);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(play.HeroAlive());
    EXPECT_EQ(game.Object("Finish Ribbon"), nullptr) << "the hero broke the finish tape before the exit";
    EXPECT_EQ(game.Object("Thorn Bush"), nullptr) << "the thorns stung once and withered";
    EXPECT_EQ(levels::Found().kills, 2) << "both enemies of the easy set beaten on the way";
    EXPECT_EQ(levels::Found().secrets, levels::Placed().secrets) << "every secret found";
    int coins = levels::Found().coins;
    EXPECT_GE(coins, 10);

    Prefs::SetInt("coinsCollected", 40);
    routes::BankAndLeave(game, play);
    EXPECT_EQ(Prefs::GetInt("coinsCollected", 0), 40 + coins);
    EXPECT_EQ(Prefs::GetInt("LevelVisible_2", 0), 1);
}
