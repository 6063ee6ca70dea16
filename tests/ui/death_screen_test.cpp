/*
 * Checks the ways out of the death screen: the countdown's restart at the checkpoint, and the
 * revive on the spot by a cupcake, a purchase or a rewarded video. Each test builds a DeathLevel,
 * kills the hero, presses the screen's buttons or calls their methods, then reads the hero, the
 * saved values and the panels. The crusher's death offers the revive, while the plain health loss
 * in the first test does not. Tests that install a recording video service put the desktop one
 * back at the end, because the installed service is not part of the level.
 */
#include <gtest/gtest.h>

#include <memory>

#include "DeathLevel.h"
#include "hero/Character.h"
#include "platform/core/GameObject.h"
#include "platform/services/PlatformServices.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/online/GooglePlayManager.h"
#include "ui/UIPauseManager.h"
#include "ui/UIWatchVideo.h"

namespace {
std::string Label(const TestGame& game) {
    return game.Object("Interface/Death Screen/Death Panel/Countdown")->GetComponent<Text>()->text;
}
// Dies at the crusher, a death that allows the revive on the spot.
void DieReviving(DeathLevel& level) {
    // The helper returns void because the ASSERT_ macros need it; a failed one leaves this helper,
    // not the test that called it.
    ASSERT_TRUE(level.WalkToDeath("A"));
    ASSERT_TRUE(level.screen().specialRestart);
}
}  // namespace

TEST(DeathScreen, CountdownLabelAndRestartAfterSixUnheldSeconds) {
    DeathLevel level;
    level.hero->CutHealth(101, false);
    EXPECT_EQ(Label(level.game), "7...") << "as it opens";
    level.game.Step(1);
    EXPECT_EQ(Label(level.game), "6...");
    // Asks for the revive this time, so the flag would turn true if the second call were taken up.
    UIDeathMessege::ShowMessege(true);  // a second opening changes nothing
    EXPECT_FALSE(level.screen().specialRestart);

    // Held while the pause window is up: neither the label nor the time changes.
    float ticks = level.screen().ticks;
    UIPauseManager::SetPaused(true);
    level.game.Run(2);
    EXPECT_FLOAT_EQ(level.screen().ticks, ticks);
    EXPECT_EQ(Label(level.game), "6...");
    UIPauseManager::SetPaused(false);

    // The rest of the 6 s, counted as the screen counts them.
    const float dt = float(1.0 / 60.0);
    int frames = 0;
    // Repeats the float subtraction frame by frame instead of dividing, because accumulated
    // rounding can move the end by a frame, and the checks below expect the restart on exactly the
    // last one.
    for (float t = ticks; t > 0; t -= dt) ++frames;
    level.game.Step(frames - 1);
    EXPECT_TRUE(level.hero->isDead);
    level.game.Step(1);
    EXPECT_FALSE(level.hero->isDead) << "restarted at the checkpoint";
    EXPECT_TRUE(level.Said("Restart character!"));
    EXPECT_TRUE(level.game.Object("Interface/Death Screen/Death Panel")->activeSelf())
        << "for one more second";
    // 63 frames, three more than the second for which the panel stays.
    level.game.Run(1.05);
    EXPECT_FALSE(level.game.Object("Interface/Death Screen/Death Panel")->activeSelf());
}

TEST(DeathScreen, CupcakeReviveSpendsOneOnce) {
    DeathLevel level;
    // Two in stock, so that a second spend would show as 0 instead of 1.
    Prefs::SetInt("Item_SildraCupcake", 2);
    DieReviving(level);
    level.game.Tap("Return").Step(1);  // the revive button is selected as the screen opens
    EXPECT_FALSE(level.hero->isDead);
    EXPECT_EQ(level.Pref("Item_SildraCupcake"), 1);
    EXPECT_EQ(level.Pref("Cake_Sildracake_001"), 1);
    EXPECT_FLOAT_EQ(level.hero->immortalTime, 4.f);
    level.screen().RespawnCharacterAtLastPoint();  // a second press after the revive
    EXPECT_EQ(level.Pref("Item_SildraCupcake"), 1);
}

TEST(DeathScreen, BuyingWithExactlyTheMoneyOrOneShort) {
    // The two banks stand on either side of the price: 1000 coins buy one cupcake and leave 0,
    // while 999 buy nothing and stay 999.
    struct Case {
        int bank;
        bool bought;
    } cases[] = {{1000, true}, {999, false}};
    for (const auto& c : cases) {
        DeathLevel level;
        Prefs::SetInt("coinsCollected", c.bank);
        DieReviving(level);
        level.screen().RespawnCharacterAtLastPoint();  // no cupcake: the shop opens
        const auto* shop = level.game.Object("Interface/Death Screen/Death Panel/Cupcake Panel");
        const auto* notice = level.game.Object("Interface/Death Screen/Death Panel/Coins Notice");
        // Exactly one of the two panels opens: the shop when the money is enough, the notice when
        // it is one coin short.
        EXPECT_EQ(shop->activeSelf(), c.bought);
        EXPECT_EQ(notice->activeSelf(), !c.bought);
        Color button = level.screen().cupcakeButtonImage->color;
        Color price = level.screen().cupcakePriceText->color;
        if (!c.bought) {
            EXPECT_EQ(button, (Color{0.5f, 0.5f, 0.5f, 1}));
            EXPECT_EQ(price, (Color{1, 0, 0, 1}));
        }
        float ticks = level.screen().ticks;
        level.game.Run(1);
        EXPECT_FLOAT_EQ(level.screen().ticks, ticks) << "the panel holds the countdown";
        // Called twice so that a second purchase or spend would show in the saved values below.
        level.screen().BuyAndRespawn();
        level.screen().BuyAndRespawn();
        EXPECT_EQ(level.Pref("coinsCollected"), c.bought ? 0 : 999);
        EXPECT_EQ(level.Pref("Item_SildraCupcake"), 0) << "bought and spent at once";
        EXPECT_EQ(level.hero->isDead, !c.bought);
        EXPECT_EQ(level.Pref("Cake_Sildracake_001"), c.bought ? 1 : 0);
    }
}

TEST(DeathScreen, VideoReviveOnceAndTheCountdownWaits) {
    DeathLevel level;
    auto ads = std::make_unique<RecordingRewardedVideo>();
    // The service takes ownership in Install(), so this plain pointer is kept to read the recorded
    // calls; use it only while the recorder is installed.
    RecordingRewardedVideo* video = ads.get();
    PlatformServices::Install(std::move(ads));
    DieReviving(level);
    auto* button =
        level.game.Object("Interface/Death Screen/Death Panel/Video Panel")->GetComponent<UIWatchVideo>();
    button->WatchVideo();
    button->WatchVideo();  // a quick second press
    EXPECT_TRUE(level.screen().waitForViewVideo);
    float ticks = level.screen().ticks;
    level.game.Step(1);
    EXPECT_FLOAT_EQ(level.screen().ticks, ticks) << "held until the video answers";
    // Allows up to 120 frames, two seconds, for the video's answer to revive the hero.
    ASSERT_TRUE(level.game.RunUntil([&] { return !level.hero->isDead; }, 120));
    EXPECT_FLOAT_EQ(level.hero->immortalTime, 4.f);
    level.game.Step(10);  // the close after the reward arrives too
    // Ten frames take the time from 4 to about 3.83 s; a second revive would have set it back to
    // 4.
    EXPECT_FLOAT_EQ(level.hero->immortalTime, 4.f - 10 * float(1.0 / 60.0)) << "revived once";
    int shows = 0;
    // Each comparison adds 1 or 0, so two presses that started two videos would give 2.
    for (const auto& call : video->calls) shows += call == "Show";
    EXPECT_EQ(shows, 1);
    PlatformServices::Install(std::unique_ptr<RewardedVideo>(std::make_unique<DesktopRewardedVideo>()));
}

TEST(DeathScreen, AVideoRequestAlwaysEnds) {
    // Two ways for a request to fail: no online services object in the level though the video
    // would load at once, or the object present and the load failing. Both must release the
    // countdown without a revive.
    struct Case {
        bool manager;
        RecordingRewardedVideo::LoadScript load;
    } cases[] = {{false, RecordingRewardedVideo::LoadScript::Immediate},
                 {true, RecordingRewardedVideo::LoadScript::Fail}};
    for (const auto& c : cases) {
        DeathLevel level;
        auto ads = std::make_unique<RecordingRewardedVideo>();
        ads->script.load = c.load;
        PlatformServices::Install(std::move(ads));
        if (!c.manager) Destroy(level.game.Object("OnlineServices"));
        level.game.Step(1);
        DieReviving(level);
        level.game.Object("Interface/Death Screen/Death Panel/Video Panel")
            ->GetComponent<UIWatchVideo>()
            ->WatchVideo();
        level.game.Step(5);
        EXPECT_FALSE(level.screen().waitForViewVideo) << "the countdown goes on";
        EXPECT_TRUE(level.hero->isDead);
        EXPECT_LT(level.screen().ticks, 5.9f);
        PlatformServices::Install(std::unique_ptr<RewardedVideo>(std::make_unique<DesktopRewardedVideo>()));
    }
}

TEST(DeathScreen, VideoPanelGoneInTheLastSecond) {
    DeathLevel level;
    DieReviving(level);
    GameObject* panel = level.game.Object("Interface/Death Screen/Death Panel/Video Panel");
    EXPECT_TRUE(panel->activeSelf());
    // 400 frames are about 6.7 s, enough for the 6 s countdown to come under 0.9.
    level.game.RunUntil([&] { return level.screen().ticks < 0.9f; }, 400);
    // After these two frames about 0.85 s or more is left, so the panel has closed before the
    // countdown ran out.
    level.game.Step(2);
    EXPECT_FALSE(panel->activeSelf());
}

// Without a cake or the coins for one, the keys go into the notice and come back out to Revive.
TEST(DeathScreen, TheCoinsNoticeTakesTheKeysAndGivesThemBack) {
    DeathLevel level;
    ASSERT_TRUE(level.WalkToDeath("A"));
    // The revive button may not be active right after the death, so the test waits for it, then
    // half a second more, before reading the focus.
    ASSERT_TRUE(
        level.game.RunUntil([&] { return level.screen().restart->gameObject()->activeInHierarchy(); }, 120));
    level.game.Step(30);
    // Gives an empty name when nothing is selected, so a lost focus fails the comparison instead
    // of reading through null.
    auto focused = [] {
        GameObject* go = EventSystem::currentSelectedGameObject();
        return go ? go->name : std::string();
    };
    ASSERT_EQ(focused(), "Revive Button");
    // Return presses whatever has the focus: first Revive, which opens the notice and moves the
    // focus to its close button, then that button, which hands the focus back.
    level.game.Tap("Return").Step(2);
    ASSERT_TRUE(level.screen().coinsNotify->activeInHierarchy()) << "no cake, no coins";
    EXPECT_EQ(focused(), "Close Notice");
    level.game.Tap("Return").Step(2);
    EXPECT_FALSE(level.screen().coinsNotify->activeInHierarchy());
    EXPECT_EQ(focused(), "Revive Button");
}
