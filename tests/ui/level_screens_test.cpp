/*
 * Exercises the screens laid over a level: health bar, title, statistics, pause, bag and rating
 * prompt. The Meadow fixture loads a real level and gives access to its labels, and the tests call
 * the screens directly or tap their keys. Much of the checking concerns time and exclusion: a
 * screen owns the player while open, closes after a delay and must act once even if asked twice.
 * Results are read from labels, from the hero's lock and from the stored preferences, where coins
 * and items end up.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TestGame.h"
#include "hero/Character.h"
#include "level/UILevelInfo.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/UIDialogs.h"
#include "ui/UIGameInventory.h"
#include "ui/UIHealthBar.h"
#include "ui/UIIntro.h"
#include "ui/UILevelEnd.h"
#include "ui/UIPauseManager.h"
#include "ui/UIPleaseRate.h"

// The meadow: a level with the whole in-level interface (display, title, pause, bag, statistics).
namespace {
// The steps in the constructor come before the hero is read, because the scene has to run before
// its active character can be relied on. The hero belongs to the scene and is valid only while
// `game` lives.
struct Meadow {
    TestGame game{"meadow"};
    Character* hero = nullptr;
    Meadow() {
        game.Step(2);
        hero = Character::activeCharacter.get();
    }
    Text* Label(const std::string& path) const {
        return game.Object("Interface/" + path)->GetComponent<Text>();
    }
    UILevelEnd& end() const { return *UILevelEnd::levelEnd; }
    // The level's own enemies, loot and secrets set aside, so the counts follow from the coins alone.
    void OnlyCoins(int total) const {
        // Loot coins are cleared as well, since they are added to the coin total; otherwise the
        // label would not show exactly `total`.
        UILevelInfo& info = *UILevelInfo::levelInfo;
        info.coinsCount = total;
        info.coinsCountOfMonsters = info.enemiesCount = info.itemsCount = info.secretsCount = 0;
    }
};
}  // namespace

TEST(HeroBars, WidthIsTheWholePartOfTheFullLengthShareAndTheTitleGoesAfterFourSeconds) {
    Meadow level;
    auto* slider = level.game.Object("Interface/Display/Health/Fill")->GetComponent<RectTransform>();
    // The full bar is 300 wide, so 33 health gives 99 and 1 health gives 3. At 0 the width is
    // nothing, but the height stays.
    struct Case {
        int value;
        float width;
    } cases[] = {{100, 300}, {33, 99}, {1, 3}, {0, 0}};
    for (const auto& c : cases) {
        UIHealthBar::UpdateBar(c.value);
        EXPECT_EQ(slider->sizeDelta.x, c.width) << c.value;
        EXPECT_EQ(slider->sizeDelta.y, 22) << "the full bar's height";
    }
    GameObject* banner = level.game.Object("Interface/Level Title/Banner");
    EXPECT_TRUE(banner->activeSelf()) << "the hero announced the level at his start";
    EXPECT_EQ(level.Label("Level Title/Banner/Title")->text, UILevelInfo::GetTitle());
    level.game.Run(4.1);
    EXPECT_FALSE(banner->activeSelf());
}

TEST(LevelEnd, CountsUpTintsAndRatesThenNextBanksOnceOpensTheEntryAndLoadsAfterHalfASecond) {
    Meadow level;
    // Seven of twenty coins give a share of 0.35, which returns below in the tint and in the
    // rating. The bank starts at 100, so a correct payout makes 107 and a double one would make
    // 114.
    level.OnlyCoins(20);
    UILevelInfo::AddData(Tally::coins, 7);
    Prefs::SetInt("coinsCollected", 100);
    UILevelEnd::ShowStatistics();
    ASSERT_TRUE(UILevelEnd::isActive());
    EXPECT_TRUE(level.hero->lockPlayer);
    Text* coins = level.Label("Level End/Statistics/Coins/Value");
    EXPECT_EQ(coins->text, "0/20");
    // 0.5 s before the first step, then one step each 0.1 s: 7 at 1.1 s.
    level.game.Run(1.05);
    // The first step falls at 0.5 s and shows 1, so the sixth comes at 1.0 s. Reading at 1.05 s
    // and 1.15 s keeps clear of the moments when the number changes.
    EXPECT_EQ(coins->text, "6/20");
    level.game.Run(0.1);
    EXPECT_EQ(coins->text, "7/20");
    // Red falls by the share found, 1 - 7/20 = 0.65, while green stays full.
    EXPECT_NEAR(coins->color.r, 1 - 0.35f, 1e-6);
    EXPECT_EQ(coins->color.g, 1);
    EXPECT_EQ(level.Label("Level End/Statistics/Enemies/Value")->text, "0/0");
    EXPECT_TRUE(level.game.Object("Interface/Level End/Statistics/Skip")->activeSelf());

    // The end of the count-up leads to the final values and the rating: 35 % and three empty, complete
    // counters make a mean of 83.75 %, the best band.
    level.game.Run(1.5);
    EXPECT_TRUE(level.game.Object("Interface/Level End/Statistics/Next")->activeSelf());
    EXPECT_EQ(level.end().rateIndex, 3);
    EXPECT_EQ(level.Label("Level End/Statistics/Rating/Rating Text")->text, "Отлично!");

    // Next reached twice, also during its delay, banks the level's coins once.
    level.end().StartNextLevel();
    level.end().StartNextLevel();
    EXPECT_EQ(Prefs::GetInt("coinsCollected"), 107);
    EXPECT_EQ(Prefs::GetInt("LevelVisible_3"), 1) << "the meadow opens the map's third entry";
    // At 0.4 s the load is still pending, so a further call can be made inside the delay. The bank
    // is read again after the arrival, to catch a payout made during the load.
    level.game.Run(0.4);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "meadow");
    level.end().StartNextLevel();
    EXPECT_TRUE(level.game.ArriveIn("level_map"));
    EXPECT_EQ(Prefs::GetInt("coinsCollected"), 107);
}

TEST(LevelEnd, SkipJumpsToTheFinalValuesAndTheRatingBands) {
    Meadow level;
    level.OnlyCoins(4);
    UILevelInfo::AddData(Tally::coins, 4);
    UILevelEnd::ShowStatistics();
    // At 0.65 s the count-up is still under way, so the full 4/4 right after the call can only
    // come from the skip.
    level.game.Run(0.65);
    level.end().SkipInfo();
    EXPECT_EQ(level.Label("Level End/Statistics/Coins/Value")->text, "4/4");
    EXPECT_FALSE(level.game.Object("Interface/Level End/Statistics/Rating/Rating Text")->activeSelf());
    // The rating is not part of the jump: it stays hidden at first and appears within another 0.65
    // s.
    level.game.Run(0.65);
    EXPECT_TRUE(level.game.Object("Interface/Level End/Statistics/Rating/Rating Text")->activeSelf());
    EXPECT_EQ(level.end().rateIndex, 3) << "everything found; empty totals count as complete";

    // The values stand in pairs on both sides of each border: 16.5 and 16.6, 49.4 and 49.5, 82.5
    // and 82.6. Passing one value four times makes it the mean.
    struct Band {
        float mean;
        int index;
    } bands[] = {{0, 0}, {16.5f, 0}, {16.6f, 1}, {49.4f, 1}, {49.5f, 2}, {82.5f, 2}, {82.6f, 3}, {100, 3}};
    for (const auto& b : bands)
        EXPECT_EQ(UILevelEnd::RateIndex(b.mean, b.mean, b.mean, b.mean), b.index) << b.mean;
}

TEST(PauseWindow, BlockedByTheLevelEndAndStaysUpForItsClosingAnimation) {
    Meadow level;
    level.game.Tap("Escape").Step(2);
    ASSERT_TRUE(UIPauseManager::isPaused());
    EXPECT_TRUE(level.hero->lockPlayer);
    EXPECT_FALSE(level.game.Object("Interface/Pause/Pause Button")->activeSelf());
    // The lock and the paused state end at different times: the hero can move as soon as the
    // window starts to close, while isPaused stays true until the animation is over.
    level.game.Tap("Escape").Step(2);
    EXPECT_FALSE(level.hero->lockPlayer) << "released as the close begins";
    level.game.Tap("Escape").Step(2);  // during the close: nothing
    // The two waits enclose the end of the closing. Had the third tap opened the window again or
    // restarted its closing, it would not be gone after the second wait.
    level.game.Run(0.45);
    EXPECT_TRUE(UIPauseManager::isPaused());
    level.game.Run(0.2);
    EXPECT_FALSE(UIPauseManager::isPaused());

    // While the bag or the statistics screen owns the player, the Menu action neither opens nor closes.
    level.game.Object("Interface/Bag")->GetComponent<UIGameInventory>()->ShowInventory();
    level.game.Tap("Escape").Step(2);
    EXPECT_FALSE(UIPauseManager::isPaused());
    // The bag is closed before the statistics open, so each of the two screens is shown to block
    // the key by itself.
    UIGameInventory::gameInventory->HideInventory();
    UILevelEnd::ShowStatistics();
    level.game.Tap("Escape").Step(2);
    EXPECT_FALSE(UIPauseManager::isPaused());
}

TEST(Inventory, AnEmptyBagOpenedByItsKeyClosesOnReturn) {
    Meadow level;
    level.game.Tap("Tab").Step(2);
    ASSERT_TRUE(UIGameInventory::IsActive());
    GameObject* focused = EventSystem::currentSelectedGameObject();
    ASSERT_TRUE(focused);
    EXPECT_EQ(focused->name, "Close") << "nothing to use: the keys start on Close";
    // Return acts on the focused button, so this closes the bag only because the focus was put on
    // Close.
    level.game.Tap("Return").Step(2);
    EXPECT_FALSE(UIGameInventory::IsActive());
    EXPECT_FALSE(level.hero->lockPlayer) << "the hero is free again";
}

TEST(Inventory, QueueRefusalsAndApplyOnCloseFromWhatIsStored) {
    Meadow level;
    Prefs::SetInt("Item_Health", 3);
    Prefs::SetInt("Item_Immortality", 2);
    level.hero->SetHealth(60);
    UIGameInventory& bag = *UIGameInventory::gameInventory;
    bag.ShowInventory();
    ASSERT_TRUE(UIGameInventory::IsActive());
    // The first use is only queued: the label drops to 2 while the stored count stays at 3. Queued
    // uses count towards the health, so 60 + 50 already reaches the limit and the second is turned
    // down.
    bag.UseItemID(0);
    bag.UseItemID(0);  // 60 + 50 reaches 100: refused
    EXPECT_EQ(bag.items[0].useCount, 1);
    EXPECT_EQ(level.Label("Bag/Bag Panel/Health/Count")->text, "2");
    bag.UseItemID(2);
    bag.UseItemID(2);  // one immortality a opening
    EXPECT_EQ(bag.items[2].useCount, 1);
    bag.UseItemID(1);  // none owned
    EXPECT_EQ(bag.items[1].useCount, 0);
    EXPECT_FALSE(bag.items[1].button->interactable);

    // A pick-up while the bag is open is kept: the use comes off what is stored now.
    Prefs::SetInt("Item_Health", 4);
    // Closing applies the queue to the stored count: 4 - 1 = 3. Using the count from the opening
    // would give 2 and lose the pick-up. The hero's 60 + 50 is cut to 100.
    bag.HideInventory();
    EXPECT_EQ(Prefs::GetInt("Item_Health"), 3);
    EXPECT_EQ(Prefs::GetInt("Item_Immortality"), 1);
    EXPECT_EQ(level.hero->health(), 100);
    EXPECT_TRUE(level.hero->isImmortal());
    EXPECT_FALSE(level.hero->lockPlayer);

    // Refused while paused; at 1000 the count shows smaller.
    Prefs::SetInt("Item_Energy", 1000);
    UIPauseManager::SetPaused(true);
    bag.ShowInventory();
    EXPECT_FALSE(UIGameInventory::IsActive());
    UIPauseManager::SetPaused(false);
    bag.ShowInventory();
    // Four characters need the smaller size of 18; the health count of 3 keeps the usual 22.
    EXPECT_EQ(level.Label("Bag/Bag Panel/Energy/Count")->fontSize, 18);
    EXPECT_EQ(level.Label("Bag/Bag Panel/Health/Count")->fontSize, 22);
}

TEST(RatingPrompt, ContinuationAlwaysRunsOnceAndTheFirstRatingGrantsACake) {
    // Declared outside both games, as the continuations capture it by reference and it adds up
    // their runs across the whole test.
    int runs = 0;
    {
        TestGame game;
        game.LoadSceneText(R"({"objects": [{"name": "Nothing"}]})");
        UIPleaseRate::Show([&] { ++runs; });
        EXPECT_EQ(runs, 1) << "no prompt in the scene: the exit goes on";
    }
    Meadow level;
    UIPleaseRate::Show([&] { ++runs; });
    EXPECT_EQ(runs, 1) << "waits for the player";
    // Rating and then closing are two ways out of the same prompt, yet together they raise the
    // count by just one.
    UIPleaseRate::pleaseRate->RateGame();
    UIPleaseRate::pleaseRate->Close();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(Prefs::GetInt("IsRated"), 1);
    EXPECT_EQ(Prefs::GetInt("Item_SildraCupcake"), 1);
    UIPleaseRate::Show([&] { ++runs; });
    EXPECT_EQ(runs, 3) << "rated: at once";
    // This call comes after the game has been rated, so pressing the rate button again must still
    // run the continuation but must not add a second item.
    UIPleaseRate::ShowWithText([&] { ++runs; });
    UIPleaseRate::pleaseRate->RateGame();
    EXPECT_EQ(runs, 4);
    EXPECT_EQ(Prefs::GetInt("Item_SildraCupcake"), 1) << "rating again adds nothing";
}
