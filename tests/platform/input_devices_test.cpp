/*
 * Feeds SDL events to the input layer and checks what game code then reads from Input: keys,
 * mouse, typed text, smoothed axes and gamepads. Most tests build an event by hand, dispatch it
 * between frames and step the game, since Input shows the change only from the next frame on. The
 * hot-plug test instead attaches a virtual device, so that SDL makes the events itself, and the
 * axis test presses keys through TestGame. The last test loads axis definitions without a running
 * game.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>

#include "SdlTestEvents.h"
#include "TestGame.h"
#include "platform/input/Input.h"
#include "platform/input/InputDevices.h"
#include "platform/input/SdlEvents.h"
#include "platform/services/Device.h"

namespace {
using namespace SdlTestEvents;

// The update turns changes made to a virtual device into events, and the loop then hands on the
// whole queue. A test still has to step the game before Input reflects them.
void PumpSdl() {
    SDL_JoystickUpdate();
    SDL_Event e;
    while (SDL_PollEvent(&e)) SdlEvents::Dispatch(e);
}
}  // namespace

TEST(InputKeyboard, SdlKeysReachInputWithTheGameNumbering) {
    struct Case {
        SDL_Keycode sym;
        KeyCode key;
    } cases[] = {
        {SDLK_a, KeyCode::A},
        {SDLK_z, KeyCode::Z},
        {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_BACKSPACE, KeyCode::Backspace},
        {SDLK_RETURN, KeyCode::Return},
        {SDLK_SPACE, KeyCode::Space},
        {SDLK_UP, KeyCode::UpArrow},
        {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_KP_0, KeyCode::Keypad0},
        {SDLK_KP_9, KeyCode::Keypad9},
        {SDLK_LSHIFT, KeyCode::LeftShift},
        {SDLK_F12, KeyCode::F12},
        {SDLK_1, KeyCode::Alpha1},
    };
    for (const auto& c : cases) {
        // A new game for each key, so nothing held in one case carries over to the next.
        TestGame game;
        game.Step();
        // Delivered between frames: latched at the next frame, not lost to its reset.
        SdlEvents::Dispatch(Key(c.sym, true));
        game.Step();
        EXPECT_TRUE(Input::GetKeyDown(c.key)) << KeyCodeName(c.key);
        EXPECT_TRUE(Input::GetKey(c.key)) << KeyCodeName(c.key);
        // With no new event the press is over after one frame while the key still counts as held.
        game.Step();
        EXPECT_FALSE(Input::GetKeyDown(c.key)) << KeyCodeName(c.key);
        EXPECT_TRUE(Input::GetKey(c.key)) << KeyCodeName(c.key);
        SdlEvents::Dispatch(Key(c.sym, false));
        game.Step();
        EXPECT_TRUE(Input::GetKeyUp(c.key)) << KeyCodeName(c.key);
        EXPECT_FALSE(Input::GetKey(c.key)) << KeyCodeName(c.key);
    }
}

TEST(InputKeyboard, RepeatsAreNotNewPresses) {
    TestGame game;
    SdlEvents::Dispatch(Key(SDLK_d, true));
    game.Step();
    SDL_Event repeat = Key(SDLK_d, true);
    // SDL sends further key-down events while a key is held and marks them with this flag, which
    // is all that tells them from a real press.
    repeat.key.repeat = 1;
    SdlEvents::Dispatch(repeat);
    game.Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::D));
    EXPECT_TRUE(Input::GetKey(KeyCode::D));
}

TEST(InputMouse, ButtonsPositionWheelAndText) {
    TestGame game;
    // The height is needed to turn the position round: SDL counts y from the top, so 20 becomes
    // 720 - 20 = 700.
    Device::SetScreenSize({1280, 720});
    // The right button is number 3 in SDL but 1 for the game, both as a mouse button and as the
    // key Mouse1.
    SdlEvents::Dispatch(Mouse(SDL_MOUSEBUTTONDOWN, 100, 20, SDL_BUTTON_RIGHT));
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 2;
    // SDL carries the wheel movement as a whole number and as a float, so both are filled in to
    // match a real event. Two notches read as 2 in the scroll delta but as 0.2 on the axis, a
    // tenth for each.
    wheel.wheel.preciseY = 2;
    SdlEvents::Dispatch(wheel);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // Two characters but three bytes in UTF-8, so input text cut or counted by bytes would not
    // compare equal below.
    std::strcpy(text.text.text, "ы1");
    SdlEvents::Dispatch(text);
    game.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Mouse1));
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 100);
    EXPECT_FLOAT_EQ(Input::mousePosition().y, 700);  // origin bottom left
    EXPECT_FLOAT_EQ(Input::mouseScrollDelta().y, 2);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.2f);
    EXPECT_EQ(Input::inputString(), "ы1");
    // Wheel and text belong to a single frame and are empty in the next, whereas the button stays
    // down until its release arrives.
    game.Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0);
    EXPECT_EQ(Input::inputString(), "");
    EXPECT_TRUE(Input::GetMouseButton(1));
}

TEST(InputAxes, KeysAreSmoothedRawIsImmediate) {
    TestGame game;
    const float dt = float(1.0 / 60.0);
    game.Press("D").Step();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1);
    // The smoothed axis moves by 3 a second, which is 0.05 in a frame of 1/60 s. Thirty more
    // frames would bring it to 1.55, so the 1 expected next also shows that it is clamped.
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 3 * dt);
    game.Step(30);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1);

    // Reversing snaps through 0 rather than gliding back.
    game.Release("D").Press("LeftArrow").Step();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), -1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -3 * dt);

    // Let go: gravity brings it back over a third of a second.
    game.Step(30).Release("LeftArrow").Step();
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0);
    // One frame after the release the axis has come back from -1 to -0.95. The remaining 19 steps
    // of 0.05 fit into the 25 frames below, and it must then rest at 0 without overshooting.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -(1 - 3 * dt), 1e-5f);
    game.Step(25);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0);

    // Both directions held cancel out.
    game.Press("A").Press("D").Step(30);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 0);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0);
}

TEST(InputAxes, ButtonAxesFollowTheirKeys) {
    TestGame game;
    game.Press("Space").Step();
    // Already at 1 after one frame, where a smoothed axis would have reached only 0.05.
    EXPECT_FLOAT_EQ(Input::GetAxis("Jump"), 1);
    game.Release("Space").Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Jump"), 0);
}

TEST(InputGamepad, ButtonsUseTheGameNumberingAndTheDpadIsAnAxis) {
    struct Case {
        SDL_GameControllerButton button;
        int index;
    } cases[] = {
        {SDL_CONTROLLER_BUTTON_A, 0},
        {SDL_CONTROLLER_BUTTON_B, 1},
        {SDL_CONTROLLER_BUTTON_X, 2},
        {SDL_CONTROLLER_BUTTON_Y, 3},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 4},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 5},
        {SDL_CONTROLLER_BUTTON_BACK, 6},
        {SDL_CONTROLLER_BUTTON_START, 7},
        {SDL_CONTROLLER_BUTTON_LEFTSTICK, 8},
        {SDL_CONTROLLER_BUTTON_RIGHTSTICK, 9},
    };
    for (const auto& c : cases) {
        TestGame game;
        SdlEvents::Dispatch(PadButton(c.button, true, 5));
        game.Step();
        EXPECT_TRUE(Input::GetKeyDown(JoystickButton(c.index))) << c.index;
        SdlEvents::Dispatch(PadButton(c.button, false, 5));
        game.Step();
        EXPECT_TRUE(Input::GetKeyUp(JoystickButton(c.index))) << c.index;
    }

    TestGame game;
    SdlEvents::Dispatch(PadButton(SDL_CONTROLLER_BUTTON_DPAD_UP, true, 5));
    SdlEvents::Dispatch(PadButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true, 5));
    game.Step();
    // The d-pad arrives from SDL as buttons but is read as two axes, with up positive and left
    // negative. It must not count as a key, so anyKey stays false while both are held.
    EXPECT_FLOAT_EQ(Input::GetAxis("GP Y"), 1);
    EXPECT_FLOAT_EQ(Input::GetAxis("GP X"), -1);
    EXPECT_FALSE(Input::anyKey());
}

TEST(InputGamepad, TwoPadsHoldingOneButtonReleaseItWhenBothLetGo) {
    TestGame game;
    SdlEvents::Dispatch(PadButton(SDL_CONTROLLER_BUTTON_A, true, 1));
    SdlEvents::Dispatch(PadButton(SDL_CONTROLLER_BUTTON_A, true, 2));
    // Pad 1 lets go before the first frame, yet the button must still be held because of pad 2.
    // One shared flag per button would already be cleared here.
    SdlEvents::Dispatch(PadButton(SDL_CONTROLLER_BUTTON_A, false, 1));
    game.Step();
    EXPECT_TRUE(Input::GetKey(KeyCode::JoystickButton0));
    SdlEvents::Dispatch(PadButton(SDL_CONTROLLER_BUTTON_A, false, 2));
    game.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::JoystickButton0));
}

TEST(InputGamepad, StickAxesHaveADeadZoneAndUpIsPositive) {
    // The value -0.595 fixes the size of the dead zone: (0.595 - 0.19) / (1 - 0.19) is 0.5, so
    // travel beyond 0.19 is stretched to cover the full range, and 0.1 falls inside. SDL reports a
    // stick pushed up as negative y, hence the change of sign.
    struct Case {
        SDL_GameControllerAxis axis;
        float value;
        const char* name;
        float expect;
    } cases[] = {
        {SDL_CONTROLLER_AXIS_LEFTX, 0.1f, "Horizontal", 0},  // inside the dead zone
        {SDL_CONTROLLER_AXIS_LEFTX, 1.f, "Horizontal", 1},
        {SDL_CONTROLLER_AXIS_LEFTX, -0.595f, "Horizontal", -0.5f},  // rescaled past the dead zone
        {SDL_CONTROLLER_AXIS_LEFTY, -1.f, "Vertical", 1},           // pushed up
        {SDL_CONTROLLER_AXIS_LEFTY, 1.f, "Vertical", -1},
    };
    for (const auto& c : cases) {
        TestGame game;
        SdlEvents::Dispatch(PadAxis(c.axis, c.value, 3));
        game.Step();
        EXPECT_NEAR(Input::GetAxis(c.name), c.expect, 1e-3f) << c.name << " " << c.value;
        // The raw value is the same after a single frame, so a stick is not smoothed the way keys
        // are.
        EXPECT_NEAR(Input::GetAxisRaw(c.name), c.expect, 1e-3f) << c.name << " " << c.value;
    }
}

TEST(InputGamepad, UnmappedJoystickButtonsHatAndAxes) {
    TestGame game;
    SDL_Event b{};
    b.type = SDL_JOYBUTTONDOWN;
    b.jbutton.which = 9;
    b.jbutton.button = 2;
    SDL_Event hat{};
    hat.type = SDL_JOYHATMOTION;
    hat.jhat.which = 9;
    // One hat value combines two directions, and each has to reach its own axis.
    hat.jhat.value = SDL_HAT_RIGHTUP;
    SdlEvents::Dispatch(b);
    SdlEvents::Dispatch(hat);
    game.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::JoystickButton2));
    EXPECT_FLOAT_EQ(Input::GetAxis("GP X"), 1);
    EXPECT_FLOAT_EQ(Input::GetAxis("GP Y"), 1);
}

// A virtual device goes through SDL's own hot-plug path: connect, press, unplug, plug in again.
TEST(InputGamepad, HotPlugNamesAndReconnectionByGuid) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    {
        // Lives in an inner block so that the game is gone before the SDL subsystem is shut down
        // below.
        TestGame game;
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        // With the full set of axes and buttons, the index of a virtual button equals the SDL
        // controller constant, which is what allows SDL_CONTROLLER_BUTTON_A to be used to press
        // it.
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Test Pad";
        int index = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(index, 0) << SDL_GetError();
        PumpSdl();
        game.Step();
        ASSERT_EQ(Input::GetJoystickNames().size(), 1u);
        EXPECT_NE(Input::GetJoystickNames()[0].find("Test Pad"), std::string::npos)
            << Input::GetJoystickNames()[0];

        // SDL finds a joystick by instance id only if it is open, and the test never opens it. A
        // result other than null therefore shows that the input layer did so when the device was
        // attached.
        SDL_Joystick* joy = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
        ASSERT_NE(joy, nullptr);
        SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
        PumpSdl();
        game.Step();
        EXPECT_TRUE(Input::GetKeyDown(KeyCode::JoystickButton0));
        SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_A, SDL_RELEASED);
        PumpSdl();
        game.Step();
        EXPECT_TRUE(Input::GetKeyUp(KeyCode::JoystickButton0));

        SDL_JoystickDetachVirtual(index);
        PumpSdl();
        game.Step();
        ASSERT_EQ(Input::GetJoystickNames().size(), 1u);
        EXPECT_EQ(Input::GetJoystickNames()[0], "");  // its place is kept for it

        // The same description is used again, so the device counts as the one that left. The list
        // must still have one entry, with the name back in it, rather than an empty place and a
        // second pad.
        index = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(index, 0) << SDL_GetError();
        PumpSdl();
        game.Step();
        ASSERT_EQ(Input::GetJoystickNames().size(), 1u);
        EXPECT_NE(Input::GetJoystickNames()[0].find("Test Pad"), std::string::npos);
        SDL_JoystickDetachVirtual(index);
        PumpSdl();
    }
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

TEST(InputAxes, BadAxisFileIsRejectedWithTheEntry) {
    InputDevices devices;
    // The two bad definitions fail for different reasons: the first names a key that does not
    // exist, the second gives a gamepad axis that is not known.
    EXPECT_THROW(devices.LoadAxes(json::parse(R"({"axes": [{"name": "H", "positive": "NoSuchKey"}]})")),
                 std::runtime_error);
    EXPECT_THROW(
        devices.LoadAxes(json::parse(R"({"axes": [{"name": "H", "type": "gamepad", "axis": "Up"}]})")),
        std::runtime_error);
    // No load has succeeded on this object, so the axes found here are those it was constructed
    // with. A load that emptied the list before checking the new entries would fail this.
    EXPECT_FALSE(devices.axes().empty());  // the previous axes stay
}
