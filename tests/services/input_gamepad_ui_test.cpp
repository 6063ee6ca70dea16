/*
 * Tests the controls drawn on the screen and the gamepad hints on menu buttons. The first test
 * builds a small menu in which releasing a pad button leads, after a short wait, to a click on a
 * Button, and ClickCounter counts the clicks. The others use the input_test scene and press Mouse0
 * at screen positions over the touch buttons, then ask UIInputManager what the actions report.
 * Steps between input and checks matter, since press and release answers last only a short time.
 */
#include <gtest/gtest.h>

#include "TestGame.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "services/input/UIGamepadBTN.h"
#include "services/input/UIGamepadToMouse.h"
#include "services/input/UIInputHandle.h"
#include "services/input/UIInputManager.h"
#include "services/input/UIfliper.h"

namespace {

// A menu button wired to count its clicks, with a gamepad hint for the Start button.
const char* kMenu = R"({"objects": [
  {"id": 1, "name": "Pointer", "components": [{"type": "UIGamepadToMouse", "isMain": true}]},
  {"id": 2, "name": "PlayBTN", "components": [{"type": "Button", "onClick": [{"target": 5, "method": "Count"}]}],
   "children": [
     {"id": 3, "name": "Label"},
     {"id": 4, "name": "Hint"}]},
  {"id": 6, "name": "PlayGamepad", "components": [
    {"type": "UIGamepadBTN", "targetBTN": 3, "gamepadBTN": 4, "keyID": "JoystickButton0"}]},
  {"id": 5, "name": "Counter", "components": [{"type": "ClickCounter"}]}
]})";

}  // namespace

// Counts the calls a button's click makes.
class ClickCounter : public Behaviour {
public:
    int clicks = 0;
    void Count() { ++clicks; }
    // The scene text names the click's method by the string "Count", so it has to be registered
    // here under that same name.
    static void Reflect(Fields<ClickCounter>& f) { f.Method("Count", &ClickCounter::Count); }
};
// Registration lets the scene text create the component from its type name.
REGISTER_COMPONENT(ClickCounter);

TEST(GamepadUi, HintFollowsThePadAndItsReleaseClicksATenthLater) {
    TestGame game;
    Input::SetJoystickNames({"Pad"});
    game.LoadSceneText(kMenu).Run(0.1);
    auto* hint = game.Find<UIGamepadBTN>();
    auto* counter = game.Find<ClickCounter>();
    EXPECT_TRUE(hint->isEnabled);
    EXPECT_TRUE(game.Object("Hint")->activeSelf());

    // The tap ends with a release, which starts the wait; two steps are too short for it to run
    // out.
    game.Tap("JoystickButton0").Step(2);
    EXPECT_EQ(counter->clicks, 0) << "the click waits 0.1 s";
    game.Press("JoystickButton0").Step();  // pressed again meanwhile
    // The second press neither cancels the waiting click nor adds one, so the count ends at
    // exactly 1. The button stays held for the next part.
    game.Run(0.1);
    // The hint's target is Label, which has no Button of its own; the click lands on its parent,
    // PlayBTN.
    EXPECT_EQ(counter->clicks, 1) << "the target's nearest button is pressed";
    EXPECT_FLOAT_EQ(UIGamepadToMouse::gamepadToMouse->flux, 0.5f);

    // Label is switched off, not the button, because the target's own state decides. The release
    // that follows belongs to the press still held from above, and 0.3 s is well past the 0.1 s
    // wait.
    game.Object("Label")->SetActive(false);
    game.Release("JoystickButton0").Run(0.3);
    EXPECT_EQ(counter->clicks, 1) << "an inactive target is not clicked";
    game.Object("Label")->SetActive(true);

    Input::SetJoystickNames({});
    game.Run(0.05);
    EXPECT_FALSE(hint->isEnabled);
    EXPECT_FALSE(game.Object("Hint")->activeSelf()) << "unplugging hides the hint";
    game.Tap("JoystickButton0").Run(0.3);
    EXPECT_EQ(counter->clicks, 1) << "and stops gamepad clicks";

    // Plugged in during play: the hint comes back at once.
    Input::SetJoystickNames({"Pad"});
    game.Run(0.05);
    EXPECT_TRUE(game.Object("Hint")->activeSelf());
    Input::SetJoystickNames({});
}

TEST(OnScreenControls, DisabledOnScreenButtonIsReleasedAndRunButtonsReportTheirDirection) {
    TestGame game("data/scenes/input_test.json");
    game.Step();
    GameObject* go = game.Object("TouchCanvas/RightPanel/RightHandLayout/Spell01Button");
    auto* handle = go->GetComponent<UIInputHandle>();
    auto* button = go->GetComponent<Button>();
    ASSERT_NE(button, nullptr);

    // Screen positions count y upwards from the bottom edge, so 120 lies in the lower part of the
    // 720 high screen.
    Input::SetMousePosition({1010, 120});
    game.Press("Mouse0").Step();
    EXPECT_TRUE(UIInputManager::GetKeyDown(KeyCodeID::Spell01)) << "a touch on the button is a press";

    button->interactable = false;
    // No step runs between disabling the button and these checks, so the action must read as
    // released within the same frame, although the mouse button is still down.
    EXPECT_FALSE(UIInputManager::GetKey(KeyCodeID::Spell01));
    EXPECT_FALSE(handle->input) << "a disabled button never stays pressed";
    EXPECT_EQ(handle->timer, 999.f);
    button->interactable = true;
    // The mouse button stays down through these steps; enabling the button again must not turn an
    // old touch into a new press.
    game.Step(3);
    EXPECT_FALSE(UIInputManager::GetKey(KeyCodeID::Spell01)) << "the same touch does not press it again";
    game.Release("Mouse0").Step();

    Input::SetMousePosition({270, 120});
    game.Press("Mouse0").Step();
    // The on-screen run button reports 1, whereas a stick pushed fully to the side reports 2.
    EXPECT_FLOAT_EQ(UIInputManager::GetHorizontal(), 1.f);
    EXPECT_TRUE(UIInputManager::GetKey(KeyCodeID::RunRight));
    game.Release("Mouse0").Step();
    EXPECT_FLOAT_EQ(UIInputManager::GetHorizontal(), 0.f);
    EXPECT_FALSE(UIInputManager::GetKey(KeyCodeID::RunRight));
}

TEST(OnScreenControls, TouchOnTheOnScreenJumpButtonIsAJumpPress) {
    TestGame game("data/scenes/input_test.json");
    game.Step();
    // The right-hand Jump button sits 520 right of and 240 below the centre of the 1280 x 720 screen.
    Input::SetMousePosition({1160, 120});
    game.Press("Mouse0").Step();
    EXPECT_TRUE(UIInputManager::GetKeyDown(KeyCodeID::Jump));
    // After three more frames the press answer has lapsed while the held answer goes on.
    game.Step(3);
    EXPECT_TRUE(UIInputManager::GetKey(KeyCodeID::Jump));
    EXPECT_FALSE(UIInputManager::GetKeyDown(KeyCodeID::Jump));
    game.Release("Mouse0").Step();
    EXPECT_TRUE(UIInputManager::GetKeyUp(KeyCodeID::Jump));
    EXPECT_FALSE(UIInputManager::GetKey(KeyCodeID::Jump));

    // In the left-hand layout the same place holds nothing; Jump is mirrored to the left.
    game.Find<UIfliper>()->switchMode(true);
    game.Step(3);
    game.Press("Mouse0").Step();
    EXPECT_FALSE(UIInputManager::GetKey(KeyCodeID::Jump));
    game.Release("Mouse0").Step();
    // Mirrored about the centre at x = 640, the button sits at 640 - 520 = 120, at the same
    // height.
    Input::SetMousePosition({120, 120});
    game.Press("Mouse0").Step();
    EXPECT_TRUE(UIInputManager::GetKey(KeyCodeID::Jump));
    game.Release("Mouse0").Step();
}
