#include <gtest/gtest.h>

#include "TestGame.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "ui/CinematicDialog.h"
#include "ui/UICinematic.h"
#include "ui/Ui_manager.h"

namespace {
// The loader's fixed waits (0.5 s, the 6 s countdown and 3 s more) and a margin, at 1/60 s a frame.
constexpr int kLoaderFrames = int((0.5 + 6.0 + 3.0 + 1.0) * 60);

std::string ActiveScene() {
    Scene* s = SceneManager::GetActiveScene();
    return s ? s->name() : "";
}
}  // namespace

// Tap for the next slide, click through the dialog slide, hold for a second to skip into the next level.
TEST(CutScene, TapDialogHoldAndNextLevel) {
    TestGame game("cutscene_test");
    game.Step(2);
    auto* show = game.Find<UICinematic>();
    ASSERT_TRUE(show);
    ASSERT_TRUE(show->skipText && show->filler && show->fullSkip);
    EXPECT_EQ(show->skipText->text, "(1/4)");
    EXPECT_FLOAT_EQ(show->filler->sizeDelta.x, 25 * 1.8f);
    EXPECT_TRUE(game.Object("Caption dawn")->activeSelf());

    game.Tap("Space").Step(2);
    EXPECT_EQ(show->curSlider, 1) << "a tap moves one slide";
    EXPECT_EQ(show->skipText->text, "(2/4)");

    // A release after a quarter second but before the full second moves nothing.
    game.Press("Space").Run(0.5).Release("Space").Step(2);
    EXPECT_EQ(show->curSlider, 1);
    EXPECT_FALSE(show->fullSkip->gameObject()->activeSelf());

    game.Tap("Space").Step(2);
    ASSERT_EQ(show->curSlider, 2);
    EXPECT_TRUE(show->pauseDialogFrames) << "the dialog slide waits for its dialog";
    EXPECT_FALSE(show->skipButton->activeSelf());
    game.Run(5);
    EXPECT_EQ(show->curSlider, 2) << "and never times out";
    auto* dialog = game.Find<CinematicDialog>();
    EXPECT_TRUE(dialog->dialogPanel->activeSelf());
    game.Object("Canvas/Cinematic Dialog/Panel/Next")->GetComponent<Button>()->Press();
    EXPECT_TRUE(dialog->rightSide->activeSelf()) << "the second speaker stands on the right";
    game.Object("Canvas/Cinematic Dialog/Panel/Next")->GetComponent<Button>()->Press();
    EXPECT_EQ(show->curSlider, 3) << "the dialog's end moves on";
    EXPECT_TRUE(show->skipButton->activeSelf());

    game.Press("Space").Run(0.05);
    EXPECT_FALSE(show->fullSkip->gameObject()->activeSelf()) << "hidden for the first tenth of a second";
    game.Run(1.0);
    EXPECT_TRUE(show->freezeControlls);
    EXPECT_FALSE(show->canControl);
    EXPECT_EQ(ActiveScene(), "cutscene_test");
    game.Run(0.7);
    EXPECT_EQ(ActiveScene(), "LoadingScene") << "the full skip goes through the loader after its pause";
    EXPECT_TRUE(game.RunUntil([] { return ActiveScene() == "dialogs_test"; }, kLoaderFrames));
}

// The talk's Next is selected when the talk opens, so the keyboard and the gamepad click it through.
TEST(CutScene, TheTalkIsClickedThroughWithoutAMouse) {
    TestGame game("cutscene_test");
    game.Step(2);
    auto* show = game.Find<UICinematic>();
    game.Tap("Space").Step(2).Tap("Space").Step(2);
    ASSERT_EQ(show->curSlider, 2);
    game.Tap("Return").Step(2);
    EXPECT_TRUE(game.Find<CinematicDialog>()->rightSide->activeSelf()) << "Return pressed Next";
    game.Tap("JoystickButton0").Step(2);
    EXPECT_EQ(show->curSlider, 3) << "and the gamepad's button ended the talk";
}

TEST(CutScene, RunsOutOnItsOwn) {
    TestGame game("cutscene_test");
    game.Run(4 + 3 + 0.2);
    auto* show = game.Find<UICinematic>();
    EXPECT_EQ(show->curSlider, 2);
    // Caption timers: the dawn slide showed its second caption after two seconds.
    EXPECT_TRUE(game.Object("Caption road")->activeSelf());
}

TEST(CutScene, EmptyShowLoadsTheNextSceneAtOnce) {
    TestGame game;
    game.LoadSceneText(R"({"name": "empty_show", "objects": [
      {"id": 1, "name": "Show", "components": [{"type": "UICinematic", "nextLevel": )" +
                       std::to_string(TestGame::SceneNumber("dialogs_test")) + "}]}]}");
    game.Run(1.0);
    EXPECT_EQ(ActiveScene(), "LoadingScene");
    EXPECT_TRUE(game.RunUntil([] { return ActiveScene() == "dialogs_test"; }, kLoaderFrames));
    EXPECT_TRUE(game.Logged("ERROR: SKIP BUTTON NOT ASSIGN!"));
}

TEST(OlderMenus, TimeScalePauseSurvivesASceneChange) {
    TestGame game("older_menus");
    game.Step(1);
    game.Find<Ui_manager>()->PauseGame();
    Ui_manager::Navigate(TestGame::SceneNumber("dialogs_test"));
    game.Step(2);
    EXPECT_EQ(ActiveScene(), "dialogs_test");
    EXPECT_EQ(Time::timeScale(), 0.f);
    EXPECT_TRUE(Ui_manager::isPaused);
    // Only the older menu's own unpause brings time back.
    game.LoadScene("older_menus").Step(1);
    EXPECT_EQ(Time::timeScale(), 0.f);
    game.Find<Ui_manager>()->UnPauseGame();
    EXPECT_EQ(Time::timeScale(), 1.f);
    EXPECT_FALSE(Ui_manager::isPaused);
}
