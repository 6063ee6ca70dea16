#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>

#include "TestGame.h"
#include "platform/Input.h"
#include "platform/SdlEvents.h"
#include "services/UIInputManager.h"

namespace {

SDL_Event PadButton(SDL_GameControllerButton button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = 1;
    e.cbutton.button = Uint8(button);
    return e;
}

SDL_Event LeftStickX(float value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = 1;
    e.caxis.axis = Uint8(SDL_CONTROLLER_AXIS_LEFTX);
    e.caxis.value = Sint16(std::lround(value * 32767));
    return e;
}

}  // namespace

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
    Input::SetJoystickNames({"Pad"});
    SdlEvents::Dispatch(LeftStickX(1));
    game.Step();
    EXPECT_FLOAT_EQ(UIInputManager::GetHorizontal(), 2.f) << "stick fully right";
    EXPECT_FLOAT_EQ(UIInputManager::inputSpeed(), 1.f);
    SdlEvents::Dispatch(LeftStickX(0));
    SdlEvents::Dispatch(PadButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true));
    game.Step();
    EXPECT_FLOAT_EQ(UIInputManager::GetHorizontal(), -2.f) << "d-pad left";
    SdlEvents::Dispatch(PadButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false));
    game.Step();
    EXPECT_FLOAT_EQ(UIInputManager::GetHorizontal(), 0.f);
    Input::SetJoystickNames({});
}
