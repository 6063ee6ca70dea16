/*
 * Tests how UIInputManager turns keys, pad buttons, the stick and on-screen handles into actions
 * with held, down and up answers. Most tests load the input_test scene, feed a device or call a
 * UIInputHandle directly, step the game and query the static functions. UIfliper chooses which of
 * the manager's two trigger lists, inputs or inputsLeft, is read, and the stored preferences
 * override the default bindings when a list is loaded. For that reason, preferences meant for the
 * start are written before the scene loads.
 */
#include <gtest/gtest.h>

#include "TestGame.h"
#include "platform/input/Input.h"
#include "platform/runtime/Dump.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Toggle.h"
#include "services/input/UIInputHandle.h"
#include "services/input/UIInputManager.h"
#include "services/input/UIfliper.h"
#include "ui/UIPortretDialogs.h"

namespace {

const char* kScene = "data/scenes/input_test.json";

// Gives null both when the path finds no object and when the object has no handle.
UIInputHandle* Handle(TestGame& game, const std::string& path) {
    GameObject* go = game.Object(path);
    return go ? go->GetComponent<UIInputHandle>() : nullptr;
}

struct ActionState {
    bool held, down, up;
};
// Takes all three answers without a step between them, so they describe the same frame.
ActionState State(KeyCodeID id) {
    return {UIInputManager::GetKey(id), UIInputManager::GetKeyDown(id), UIInputManager::GetKeyUp(id)};
}

// Press on one frame, hold on the next, release on the third: the three answers of each frame.
void ExpectPressHoldRelease(TestGame& game, const std::string& key, KeyCodeID id) {
    // The key must be idle on entry and is idle again at the end, so one game can run through many
    // keys in turn.
    game.Press(key).Step();
    ActionState s = State(id);
    EXPECT_TRUE(s.held && s.down && !s.up) << key << " pressed";
    game.Step();
    s = State(id);
    EXPECT_TRUE(s.held && !s.down && !s.up) << key << " held";
    game.Release(key).Step();
    s = State(id);
    EXPECT_TRUE(!s.held && !s.down && s.up) << key << " released";
    game.Step();
    s = State(id);
    EXPECT_TRUE(!s.held && !s.down && !s.up) << key << " idle";
}

}  // namespace

TEST(InputMapping, WithoutManagerEveryQueryIsNeutral) {
    TestGame game;
    // Space and the stick are really in use here, so the neutral answers come from the missing
    // manager and not from idle devices.
    game.LoadSceneText(R"({"objects": [{"name": "Empty"}]})").Press("Space").Step();
    Input::SetJoystickNames({"Pad"});
    game.Axis("GP X", 1).Step();
    EXPECT_FALSE(UIInputManager::GetKey(KeyCodeID::Jump));
    EXPECT_FALSE(UIInputManager::GetKeyDown(KeyCodeID::Jump));
    EXPECT_FALSE(UIInputManager::GetKeyUp(KeyCodeID::Jump));
    EXPECT_EQ(UIInputManager::GetHorizontal(), 0.f);
    EXPECT_EQ(UIInputManager::GetInputButton(KeyCodeID::Jump), nullptr);
    // These three calls have no result to compare; the test shows that they return when there is
    // no manager to act on.
    UIInputManager::FlushInputs();
    UIInputManager::Clean();
    UIInputManager::InitializeAgain();
    // These two read the device, not the manager.
    EXPECT_TRUE(UIInputManager::isGamepadExists());
    EXPECT_FLOAT_EQ(UIInputManager::inputSpeed(), 1.f);
    Input::SetJoystickNames({});
}

TEST(InputMapping, DefaultKeyboardAndGamepadBindingsOnFirstLaunch) {
    struct Case {
        const char* key;
        KeyCodeID id;
    } cases[] = {
        {"Space", KeyCodeID::Jump},
        {"A", KeyCodeID::RunLeft},
        {"D", KeyCodeID::RunRight},
        {"J", KeyCodeID::Spell01},
        {"K", KeyCodeID::Spell02},
        {"L", KeyCodeID::Spell03},
        {"I", KeyCodeID::Spell04},
        {"Escape", KeyCodeID::Menu},
        {"Tab", KeyCodeID::Baggage},
        {"JoystickButton0", KeyCodeID::Jump},
        {"JoystickButton2", KeyCodeID::Spell01},
        {"JoystickButton1", KeyCodeID::Spell02},
        {"JoystickButton3", KeyCodeID::Spell03},
        {"JoystickButton5", KeyCodeID::Spell04},
        {"JoystickButton7", KeyCodeID::Menu},
        {"JoystickButton6", KeyCodeID::Baggage},
    };
    // One game serves all the rows, because each check ends with its key released and a frame in
    // which the action is idle.
    TestGame game(kScene);
    game.Step();
    for (const auto& c : cases) ExpectPressHoldRelease(game, c.key, c.id);

    // A key of another action answers nothing for this one.
    game.Press("J").Step();
    EXPECT_FALSE(UIInputManager::GetKey(KeyCodeID::Jump));
    EXPECT_FALSE(UIInputManager::GetKeyDown(KeyCodeID::Spell02));
    // None matches no action, even while J is held down.
    EXPECT_FALSE(UIInputManager::GetKey(KeyCodeID::None));
}

TEST(InputMapping, SceneDefaultsMatchTheSharedDefaults) {
    TestGame game(kScene);
    game.Step();
    auto* manager = game.Find<UIInputManager>();
    ASSERT_NE(manager, nullptr);
    for (const auto* layout : {&manager->inputs, &manager->inputsLeft}) {
        // Nine triggers: jump, two run directions, four spells, menu and baggage.
        ASSERT_EQ(layout->size(), 9u);
        for (const auto& t : *layout) {
            EXPECT_EQ(t.defaultKeypad, UIInputManager::DefaultKeyboard(t.keycodeID)) << t.buttonKey;
            EXPECT_EQ(t.defaultGamepad, UIInputManager::DefaultGamepad(t.keycodeID)) << t.buttonKey;
        }
    }
}

TEST(InputMapping, StoredBindingsAreReadAtStartAndOnInitializeAgain) {
    TestGame game;
    // A binding is stored as the KeyCode's integer, under the action's name followed by Keyboard
    // or Gamepad. It has to be there before the scene loads, since the manager reads it at the
    // start.
    Prefs::SetInt("JumpKeyboard", int(KeyCode::K));
    Prefs::SetInt("Spell01Gamepad", int(KeyCode::JoystickButton9));
    Prefs::Save();
    game.LoadScene(kScene).Step();

    game.Press("Space").Step();
    EXPECT_FALSE(UIInputManager::GetKeyDown(KeyCodeID::Jump)) << "the stored key replaces the default";
    game.Release("Space").Press("K").Step();
    EXPECT_TRUE(UIInputManager::GetKeyDown(KeyCodeID::Jump));
    // Binding K to Jump does not take it from Spell02, so one key press now answers for two
    // actions.
    EXPECT_TRUE(UIInputManager::GetKeyDown(KeyCodeID::Spell02)) << "K stays Spell02's default too";
    game.Release("K").Press("JoystickButton9").Step();
    EXPECT_TRUE(UIInputManager::GetKey(KeyCodeID::Spell01));
    EXPECT_EQ(UIInputManager::GetInputButton(KeyCodeID::Spell01)->keypadKey, KeyCode::J)
        << "unstored: default";

    // The binding screen writes while a level runs: the level sees it only after a reload.
    Prefs::SetInt("JumpKeyboard", int(KeyCode::Return));
    // The new preference is already stored, yet the trigger keeps K until InitializeAgain reads
    // the bindings anew.
    EXPECT_EQ(UIInputManager::GetInputButton(KeyCodeID::Jump)->keypadKey, KeyCode::K);
    UIInputManager::InitializeAgain();
    EXPECT_EQ(UIInputManager::GetInputButton(KeyCodeID::Jump)->keypadKey, KeyCode::Return);
}

TEST(InputMapping, OnScreenButtonFrameWindows) {
    TestGame game(kScene);
    game.Step();
    UIInputHandle* jump = Handle(game, "TouchCanvas/RightPanel/RightHandLayout/JumpButton");
    ASSERT_NE(jump, nullptr);

    // Calling the handle directly leaves out the mouse and the canvas, and lets the first query
    // come before any step, with no time passed since the touch.
    jump->Down();
    EXPECT_TRUE(UIInputManager::GetKeyDown(KeyCodeID::Jump)) << "pressed in the frame of the touch";
    game.Step();
    EXPECT_TRUE(UIInputManager::GetKeyDown(KeyCodeID::Jump)) << "one frame time is under 1.25 frames";
    EXPECT_TRUE(UIInputManager::GetKey(KeyCodeID::Jump));
    game.Step();
    // The press window is 1.25 frame times: after one step 1 is inside it, after two steps 2 is
    // outside. The held answer has no such limit.
    EXPECT_FALSE(UIInputManager::GetKeyDown(KeyCodeID::Jump)) << "two frame times are past the window";
    EXPECT_TRUE(UIInputManager::GetKey(KeyCodeID::Jump));
    EXPECT_FALSE(UIInputManager::GetKeyUp(KeyCodeID::Jump));

    // Held ends at once with the release, while the up answer lasts for 1.5 frame times: it still
    // stands after one step and is gone after two.
    jump->Up();
    EXPECT_TRUE(UIInputManager::GetKeyUp(KeyCodeID::Jump));
    EXPECT_FALSE(UIInputManager::GetKey(KeyCodeID::Jump));
    game.Step();
    EXPECT_TRUE(UIInputManager::GetKeyUp(KeyCodeID::Jump)) << "the release holds for 1.5 frame times";
    game.Step();
    EXPECT_FALSE(UIInputManager::GetKeyUp(KeyCodeID::Jump));
    EXPECT_EQ(jump->timer, 0.f);

    // A press right after a release cancels the pending clear-up of the release.
    jump->Up();
    jump->Down();
    // Three steps outlast the 1.5 frame times of the release, so a clear-up still pending would
    // have wiped the input and the timer by now.
    game.Step(3);
    EXPECT_TRUE(jump->input);
    EXPECT_GT(jump->timer, 0.f);
}

// When the first trigger for an action has a handle, the search ends there, even if the handle is
// idle. The order of triggers therefore matters: K, bound in the second Jump trigger, is never
// reached.
TEST(InputMapping, IdleHandleAnswersForItsActionBeforeLaterTriggers) {
    TestGame game;
    game.LoadSceneText(R"({"objects": [
      {"id": 1, "name": "Input", "components": [{"type": "UIInputManager", "inputs": [
        {"keycodeID": "Jump", "defaultKeypad": "Space", "handle": 2},
        {"keycodeID": "Jump", "defaultKeypad": "K"}]}]},
      {"id": 2, "name": "JumpButton", "components": [{"type": "UIInputHandle"}]}]})");
    game.Step();
    game.Press("K").Step();
    EXPECT_FALSE(UIInputManager::GetKeyDown(KeyCodeID::Jump));
    EXPECT_FALSE(UIInputManager::GetKey(KeyCodeID::Jump));
    game.Press("Space").Step();
    EXPECT_TRUE(UIInputManager::GetKeyDown(KeyCodeID::Jump)) << "the first trigger's own key still counts";
}

TEST(InputMapping, HorizontalFromStickAndOnScreenControl) {
    // The horizontal value is twice the axis, and the speed is the axis without its sign: -0.5
    // gives -1 and 0.5. A stick that is at rest or not read leaves the speed at 1.
    struct Case {
        std::vector<std::string> pads;
        float axis;
        // A value of 0 leaves the stick in charge. Any other is passed on as it is, so even the
        // RunLeft button can report 0.7 to the right.
        float handle;  // horizontal reported by the on-screen RunLeft button
        float horizontal, speed;
    } cases[] = {
        {{}, 1.f, 0.f, 0.f, 1.f},           // no gamepad: the stick is not read
        {{""}, 1.f, 0.f, 0.f, 1.f},         // a slot without a name is no gamepad
        {{"Pad"}, 1.f, 0.f, 2.f, 1.f},      // full stick: twice the axis, normal walk speed
        {{"Pad"}, -0.5f, 0.f, -1.f, 0.5f},  // half stick: half walk speed
        {{"", "Pad"}, 0.f, 0.f, 0.f, 1.f},  // stick at rest walks at normal speed
        {{"Pad"}, 1.f, -1.f, -1.f, 1.f},    // the on-screen control wins over the stick
        {{}, 0.f, 0.7f, 0.7f, 1.f},
    };
    for (const auto& c : cases) {
        TestGame game(kScene);
        game.Step();
        Input::SetJoystickNames(c.pads);
        game.Axis("GP X", c.axis).Step();
        // Set after the step, so the queries see exactly this value together with the axis of the
        // same frame.
        Handle(game, "TouchCanvas/RightPanel/RightHandLayout/RunLeftButton")->Horizontal(c.handle);
        EXPECT_FLOAT_EQ(UIInputManager::GetHorizontal(), c.horizontal) << c.pads.size() << " " << c.axis;
        EXPECT_FLOAT_EQ(UIInputManager::inputSpeed(), c.speed) << c.pads.size() << " " << c.axis;
        // Clears the pad names, so that they do not carry over into the next row or test.
        Input::SetJoystickNames({});
    }
}

TEST(InputMapping, FlushClearsEveryHandleOfTheActiveLayout) {
    TestGame game(kScene);
    game.Step();
    UIInputHandle* jump = Handle(game, "TouchCanvas/RightPanel/RightHandLayout/JumpButton");
    UIInputHandle* run = Handle(game, "TouchCanvas/RightPanel/RightHandLayout/RunRightButton");
    jump->Down();
    run->Down();
    run->Horizontal(1);
    // The step moves the timers on from zero, so the timer check below shows that the flush has
    // reset them.
    game.Step();
    UIInputManager::FlushInputs();
    EXPECT_FALSE(UIInputManager::GetKey(KeyCodeID::Jump));
    EXPECT_EQ(UIInputManager::GetHorizontal(), 0.f);
    EXPECT_EQ(run->timer, 0.f);
    // Pressed again, because the flush has already cleared this handle; otherwise the check after
    // Clean would prove nothing.
    run->Down();
    UIInputManager::Clean();
    EXPECT_FALSE(run->input);
}

TEST(InputMapping, LeftHandLayoutSwitchIsRememberedAndReadsTheLeftTriggers) {
    TestGame game;
    // Stored once for the action, not for each hand: the left-hand trigger takes the same key when
    // its list is loaded.
    Prefs::SetInt("JumpKeyboard", int(KeyCode::Return));
    game.LoadScene(kScene).Step();
    auto* manager = game.Find<UIInputManager>();
    auto* fliper = game.Find<UIfliper>();
    EXPECT_TRUE(game.Object("RightHandLayout")->activeSelf());
    EXPECT_FALSE(game.Object("LeftHandLayout")->activeSelf());
    EXPECT_EQ(manager->inputsLeft[0].keypadKey, KeyCode::None) << "the other layout loads when it is chosen";

    // The switch does everything within the call: it swaps the active objects, stores the side and
    // loads the left-hand bindings, as the checks before the next step show.
    fliper->switchMode(true);
    EXPECT_TRUE(game.Object("LeftHandLayout")->activeSelf());
    EXPECT_FALSE(game.Object("RightHandLayout")->activeSelf());
    EXPECT_EQ(Prefs::GetInt("ScreenDirectionSaveKey"), 1);
    EXPECT_EQ(manager->inputsLeft[0].keypadKey, KeyCode::Return);

    game.Step();
    // The handle is called directly although its layout is hidden. Its press goes unnoticed
    // because the manager now reads inputsLeft, whose triggers refer to the other handles.
    Handle(game, "TouchCanvas/RightPanel/RightHandLayout/JumpButton")->Down();
    EXPECT_FALSE(UIInputManager::GetKey(KeyCodeID::Jump)) << "the right-hand buttons no longer count";
    Handle(game, "TouchCanvas/LeftPanel/LeftHandLayout/JumpButton")->Down();
    EXPECT_TRUE(UIInputManager::GetKey(KeyCodeID::Jump));
    // The addresses are compared, not the contents, because both lists hold a Jump trigger with
    // the same key. The result points into the manager's own list and is not a copy.
    EXPECT_EQ(UIInputManager::GetInputButton(KeyCodeID::Jump), &manager->inputsLeft[0]);

    // The next level starts in the remembered layout, its toggle showing it.
    game.LoadScene(kScene).Step();
    EXPECT_TRUE(game.Object("LeftHandLayout")->activeSelf());
    EXPECT_FALSE(game.Object("RightHandLayout")->activeSelf());
    EXPECT_EQ(game.Find<UIfliper>()->currSide, 1);
    auto* toggle = game.Object("LayoutSwitch")->GetComponent<Toggle>();
    EXPECT_TRUE(toggle->isOn());

    // The player's tap on the toggle switches back.
    toggle->SetIsOn(false);
    // Nothing here calls switchMode: changing the toggle alone must bring the side, the visible
    // layout and the stored preference into line.
    EXPECT_EQ(game.Find<UIfliper>()->currSide, 0);
    EXPECT_TRUE(game.Object("RightHandLayout")->activeSelf());
    EXPECT_EQ(Prefs::GetInt("ScreenDirectionSaveKey"), 0);
}

TEST(InputMapping, UnknownStoredLayoutLeavesTheSceneAsPlacedAndReadsTheLeftTriggers) {
    TestGame game;
    // 2 names neither side. The layout objects keep the state the scene gave them, with the right
    // hand visible, while the manager reads inputsLeft and has loaded it, so Jump has its default
    // Space and not None.
    Prefs::SetInt("ScreenDirectionSaveKey", 2);
    game.LoadScene(kScene).Step();
    EXPECT_TRUE(game.Object("RightHandLayout")->activeSelf());
    EXPECT_FALSE(game.Object("LeftHandLayout")->activeSelf());
    auto* manager = game.Find<UIInputManager>();
    EXPECT_EQ(UIInputManager::GetInputButton(KeyCodeID::Jump), &manager->inputsLeft[0]);
    EXPECT_EQ(manager->inputsLeft[0].keypadKey, KeyCode::Space);
}

TEST(InputMapping, PortraitDialogHidesTheControlsUntilItCloses) {
    TestGame game(kScene);
    game.Step();
    // The flag is static and set directly, with no dialog in the scene; the panels follow it
    // during the next step.
    UIPortretDialogs::isEnabled = true;
    game.Step();
    EXPECT_FALSE(game.Object("LeftPanel")->activeSelf());
    EXPECT_FALSE(game.Object("RightPanel")->activeSelf());
    // Clearing the flag brings the controls back and also keeps it from reaching later tests.
    UIPortretDialogs::isEnabled = false;
    game.Step();
    EXPECT_TRUE(game.Object("LeftPanel")->activeSelf());
    EXPECT_TRUE(game.Object("RightPanel")->activeSelf());
    // The panels are the parents of the layouts. Hiding and showing the panels leaves each
    // layout's own active flag alone, so the choice of hand survives the dialog.
    EXPECT_FALSE(game.Object("LeftHandLayout")->activeSelf()) << "the unused layout stays hidden";
}

TEST(InputMapping, DumpShowsTheSameActionStatesForKeyboardAndGamepad) {
    // A new game for each key keeps the first key's release from showing up in the second key's
    // dump.
    for (const char* key : {"Space", "JoystickButton0"}) {
        TestGame game(kScene);
        game.Step().Press(key).Step();
        nlohmann::json dump = Dump::Write();
        ASSERT_TRUE(dump.contains("input")) << key;
        // This refers into dump, which is assigned anew after the release. It must not be used
        // past that point, so the last check spells out the whole path again.
        const auto& jump = dump["input"]["actions"]["Jump"];
        EXPECT_EQ(jump["held"], true) << key;
        EXPECT_EQ(jump["down"], true) << key;
        EXPECT_EQ(dump["input"]["actions"]["Spell01"]["held"], false) << key;
        game.Release(key).Step();
        // A dump is a snapshot of the moment it is written, so the release needs a second one,
        // taken after its step while the up answer still stands.
        dump = Dump::Write();
        EXPECT_EQ(dump["input"]["actions"]["Jump"]["up"], true) << key;
    }
}
