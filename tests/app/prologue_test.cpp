#include <gtest/gtest.h>

#include "TestGame.h"
#include "platform/core/Scene.h"
#include "platform/services/Device.h"
#include "services/loading/LoadingSceneManager.h"
#include "ui/CinematicDialog.h"
#include "ui/UICinematic.h"

namespace {

// The Elder's talk is the only slide that waits for the player.
int DialogSlide(const UICinematic& show) {
    for (int i = 0; i < int(show.sliders.size()); ++i)
        if (show.sliders[i].useDialogSystem) return i;
    return -1;
}

// What is left of the last slide, the story's own 1.35 s before the loader, then the loader's fixed waits,
// with a margin.
bool InTutorial(TestGame& game) {
    return game.RunUntil(
        [] {
            Scene* active = SceneManager::GetActiveScene();
            return active && active->name() == "tutorial";
        },
        60 * 20);
}

// The loader and the device facts are process-wide; each run starts from a quiet machine.
struct Prologue : ::testing::Test {
    void SetUp() override { LoadingSceneManager::loadingInProgress = false; }
    void TearDown() override { Device::Reset(); }
};
}  // namespace

// Left alone, the story plays its slides, waits at the Elder until the talk is clicked through, then ends
// in the tutorial.
TEST_F(Prologue, PlaysThroughTheTalkIntoTheTutorial) {
    TestGame game("prologue");
    game.Step(2);
    auto* show = game.Find<UICinematic>();
    ASSERT_TRUE(show);
    int talk = DialogSlide(*show);
    ASSERT_GT(talk, 0) << "the story opens on pictures before the talk";
    ASSERT_LT(talk, int(show->sliders.size()) - 1) << "and closes on a picture after it";
    EXPECT_EQ(show->skipText->text, "(1/" + std::to_string(show->sliders.size()) + ")");

    ASSERT_TRUE(game.RunUntil([&] { return show->curSlider == talk; }, 60 * 30))
        << "the slides run out by time";
    GameObject* panel = game.Object("Canvas/Cinematic Dialog/Panel");
    ASSERT_TRUE(panel && panel->activeInHierarchy());
    EXPECT_FALSE(show->skipButton->activeSelf()) << "no skipping past the talk by the slide control";
    game.Run(20);
    EXPECT_EQ(show->curSlider, talk) << "the talk waits for the player";

    size_t parts = show->sliders[talk].dialog.size();
    ASSERT_GE(parts, 2u) << "the Elder and a hero speak";
    for (size_t i = 0; i < parts; ++i) {
        ASSERT_EQ(show->curSlider, talk) << "still talking at part " << i;
        game.Tap("Return").Step(2);  // the talk's Next is selected: the keyboard clicks it
    }
    EXPECT_EQ(show->curSlider, talk + 1) << "the last click moves the story on";
    EXPECT_FALSE(panel->activeInHierarchy());
    EXPECT_TRUE(InTutorial(game));
}

// A tap moves one slide; holding the control for a second leaves for the tutorial at once.
TEST_F(Prologue, TapMovesOnAndHoldingSkipsIntoTheTutorial) {
    TestGame game("prologue");
    game.Step(2);
    auto* show = game.Find<UICinematic>();
    ASSERT_TRUE(show);
    game.Tap("Space").Step(2);
    EXPECT_EQ(show->curSlider, 1);

    game.Press("Space").Run(1.1);
    EXPECT_FALSE(show->canControl) << "a full second's hold ends the story";
    game.Release("Space");
    EXPECT_TRUE(InTutorial(game));
}
