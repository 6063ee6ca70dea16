/*
 * Drives the input from SDL controller events instead of named test keys. Each event goes through
 * SdlEvents::Dispatch, a game step makes it current, and UIInputManager is then asked for the
 * action or the horizontal value. Both tests run in the input_test scene, whose manager holds the
 * bindings.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>

#include "SdlTestEvents.h"
#include "TestGame.h"
#include "platform/input/Input.h"
#include "platform/input/SdlEvents.h"
#include "services/input/UIInputManager.h"

using namespace SdlTestEvents;

// The pad as the device layer reports it: its face buttons, shoulder, Start and Back reach the actions.
TEST(InputDevice, PadButtonsDriveTheirActions) {
    struct Case {
        SDL_GameControllerButton button;
        KeyCodeID id;
    } cases[] = {
        {SDL_CONTROLLER_BUTTON_A, KeyCodeID::Jump},
        {SDL_CONTROLLER_BUTTON_X, KeyCodeID::Spell01},
        {SDL_CONTROLLER_BUTTON_B, KeyCodeID::Spell02},
        {SDL_CONTROLLER_BUTTON_Y, KeyCodeID::Spell03},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, KeyCodeID::Spell04},
        {SDL_CONTROLLER_BUTTON_START, KeyCodeID::Menu},
        {SDL_CONTROLLER_BUTTON_BACK, KeyCodeID::Baggage},
    };
    TestGame game("data/scenes/input_test.json");
    game.Step();
    for (const auto& c : cases) {
        // Down and up answers belong to a single frame, so each event gets its own step. The
        // release also leaves the pad idle for the next row.
        SdlEvents::Dispatch(PadButton(c.button, true));
        game.Step();
        EXPECT_TRUE(UIInputManager::GetKeyDown(c.id)) << int(c.button);
        SdlEvents::Dispatch(PadButton(c.button, false));
        game.Step();
        EXPECT_TRUE(UIInputManager::GetKeyUp(c.id)) << int(c.button);
    }
}

TEST(InputDevice, LeftStickAndDpadBothRun) {
    TestGame game("data/scenes/input_test.json");
    game.Step();
    // The stick counts only while a joystick with a name is listed, so the test names one and
    // clears the list at the end.
    Input::SetJoystickNames({"Pad"});
    SdlEvents::Dispatch(PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 1));
    game.Step();
    EXPECT_FLOAT_EQ(UIInputManager::GetHorizontal(), 2.f) << "stick fully right";
    EXPECT_FLOAT_EQ(UIInputManager::inputSpeed(), 1.f);
    // The stick returns to rest first, so that the -2 below comes from the d-pad alone.
    SdlEvents::Dispatch(PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 0));
    SdlEvents::Dispatch(PadButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true));
    game.Step();
    EXPECT_FLOAT_EQ(UIInputManager::GetHorizontal(), -2.f) << "d-pad left";
    SdlEvents::Dispatch(PadButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false));
    game.Step();
    EXPECT_FLOAT_EQ(UIInputManager::GetHorizontal(), 0.f);
    Input::SetJoystickNames({});
}
