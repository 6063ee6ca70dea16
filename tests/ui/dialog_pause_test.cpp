#include <gtest/gtest.h>

#include <set>

#include "TestGame.h"
#include "hero/Character.h"
#include "platform/core/GameObject.h"
#include "ui/UIDialogCreator.h"
#include "ui/UIDialogFrame.h"
#include "ui/UIDialogs.h"
#include "ui/UIPauseManager.h"

namespace {
// Every bubble shown so far, by object.
struct Bubbles {
    std::set<int> seen;
    size_t Count(TestGame& game) {
        for (UIDialogFrame* b : game.FindAll<UIDialogFrame>()) seen.insert(b->gameObject()->GetInstanceID());
        return seen.size();
    }
};
}  // namespace

// A talk that begins while the pause window is open shows no bubble while it stays open.
TEST(DialogPause, ThePauseWindowHoldsTheBubbles) {
    TestGame game("dialogs_test");
    Character* hero = game.Find<Character>();
    ASSERT_TRUE(hero);
    game.Step(3);
    UIPauseManager::ToggleWindow();  // the pause button
    game.Step(2);
    ASSERT_TRUE(UIPauseManager::isPaused());
    // A talk set off meanwhile (by a timer or an event of the level).
    game.Object("Talk Zone")->GetComponent<UIDialogCreator>()->TriggerDialog();
    ASSERT_TRUE(UIDialogs::isEnabled()) << "the talk is queued";
    Bubbles bubbles;
    for (int i = 0; i < 60 * 6; ++i) {
        game.Step(1);
        ASSERT_EQ(bubbles.Count(game), 0u) << "a bubble while paused, frame " << i;
    }
    EXPECT_TRUE(UIDialogs::isEnabled()) << "the talk still waits";
}
