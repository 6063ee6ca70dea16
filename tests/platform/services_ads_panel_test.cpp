/*
 * Runs the desktop rewarded video inside a whole game and looks at what reaches the overlay draw
 * list and which events are reported. The video is loaded, shown and closed by a key press, and a
 * separate test checks the close button's box.
 */
#include <gtest/gtest.h>

#include "TestGame.h"
#include "platform/render/DrawList.h"
#include "platform/services/PlatformServices.h"
#include "platform/services/RewardedVideoPanel.h"

namespace {
// Matches a part of any text item, so wording around the fragment does not matter.
bool OverlayShows(const std::string& fragment) {
    for (const auto& item : DrawList::Overlay().items())
        if (item.kind == DrawItem::Kind::Text && item.text.find(fragment) != std::string::npos) return true;
    return false;
}
}  // namespace

// The player sees the stand-in video over everything, and Escape closes it without the reward.
TEST(RewardedVideoPanel, ShowsOverTheGameAndEscapeClosesItWithoutReward) {
    TestGame game;
    auto* desktop = dynamic_cast<DesktopRewardedVideo*>(&PlatformServices::Ads());
    ASSERT_NE(desktop, nullptr);
    std::vector<std::string> seen;
    desktop->SetEvents({[&] { seen.push_back("loaded"); },
                        [&](const std::string&) { seen.push_back("failed"); },
                        [&] { seen.push_back("opened"); }, [&] { seen.push_back("closed"); },
                        [&](const std::string&, double) { seen.push_back("reward"); }});
    desktop->Load("desktop-rewarded-revive");
    ASSERT_TRUE(game.RunUntil([&] { return desktop->IsLoaded(); }, 120));
    desktop->Show();
    game.Step(2);
    EXPECT_TRUE(OverlayShows("Rewarded video"));
    // The countdown starts at five seconds and only two frames have passed.
    EXPECT_TRUE(OverlayShows("5"));
    game.Tap("Escape").Step(3);
    EXPECT_FALSE(desktop->panel().visible);
    EXPECT_TRUE(DrawList::Overlay().items().empty()) << "a closed panel leaves nothing drawn";
    EXPECT_EQ(seen, (std::vector<std::string>{"loaded", "opened", "closed"}));
    // Comes while seen is still alive, since the handlers hold a reference to it.
    PlatformServices::Shutdown();
}

TEST(RewardedVideoPanel, CloseButtonSitsInTheTopRightCorner) {
    auto box = RewardedVideoPanel::CloseButton(1280, 720);
    // 30 from the right edge and 40 down from the top.
    EXPECT_TRUE(box.Contains(1250, 40));
    EXPECT_FALSE(box.Contains(640, 360));
}
