/*
 * Plays a two-part portrait dialog, a line and then a question, from a scene written inline,
 * pressing nothing but Return. The right answer fires an event that switches on an object, which
 * is how the test knows which answer was given.
 */
#include <gtest/gtest.h>

#include "TestGame.h"
#include "hero/Hero.h"
#include "ui/UIPortretDialogs.h"

// A keyboard player steps through a portrait dialog with the submit key alone: the next button, then the
// first answer of a question, are selected as each part shows.
TEST(PortraitDialogKeys, ReturnStepsTheReplicaAndAnswersWithTheSelectedButton) {
    // The ids link the outcome: the winning answer calls "ons" on object 6, whose TurnOn activates
    // object 7, the lamp that starts inactive.
    const char* scene = R"({"name": "portrait_keys", "objects": [
        {"id": 1, "name": "Input", "template": "templates/input/InputSetup"},
        {"id": 2, "name": "Canvas", "components": [{"type": "RectTransform"},
            {"type": "Canvas", "referenceResolution": [1280, 720], "matchWidthOrHeight": 1}],
         "children": [{"id": 3, "name": "Portrait Dialog", "template": "templates/ui/PortraitPanel"}]},
        {"id": 4, "name": "Ground", "template": "templates/level/Ground", "position": [0, -0.5], "scale": [20, 1, 1]},
        {"id": 5, "name": "Talk", "components": [{"type": "PortretDialogsCreator", "startWithTime": true,
            "timeLepse": 0.2, "useEvents": true, "winQAEvent": [{"target": 6, "method": "ons"}], "dialog": [
            {"portret": "portrait_elder", "name_eng": "Elder", "replica_eng": "Listen."},
            {"portret": "portrait_elder", "name_eng": "Elder", "replica_eng": "What melts?", "isQuestion": true,
             "answers": [{"text_eng": "Ice", "rightAnswer": true}, {"text_eng": "Stone"}]}]}]},
        {"id": 6, "name": "Win Switch", "components": [{"type": "TurnOn", "on": 7}]},
        {"id": 7, "name": "Win Lamp", "active": false},
        {"id": 8, "name": "Hero", "template": "templates/heroes/Talvek", "position": [0, 0.02]}]})";
    TestGame game;
    game.LoadSceneText(scene, "portrait_keys");
    // The dialog starts itself after a delay, so the test waits for it instead of counting frames.
    ASSERT_TRUE(game.RunUntil([] { return UIPortretDialogs::isEnabled; }, 60));
    auto* screen = game.Find<UIPortretDialogs>();
    game.Tap("Return").Step(2);
    ASSERT_TRUE(screen->isQuestion) << "Return went past the replica";
    game.Tap("Return").Step(2);
    EXPECT_TRUE(game.Object("Win Lamp")->activeSelf()) << "and answered with the first answer, the right one";
    // Answering the last part closes the dialog and must also give control back to the hero.
    EXPECT_FALSE(UIPortretDialogs::isEnabled);
    EXPECT_FALSE(Hero::IsLocked(Hero::Active()));
}
