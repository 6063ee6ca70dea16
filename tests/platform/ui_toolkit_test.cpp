/*
 * Runs whole frames of the interface on small scenes and compares what is selected, called and
 * drawn. A test builds a scene from JSON, feeds it SDL events or scripted keys, steps the game,
 * and then reads the event system, the components or the UI draw list. Scene events call methods
 * by name on ClickLog, which writes them to a static list that tests clear before use. Input
 * counts y downwards from the top of the window, as do draw items, while RectTransform's
 * screenRect counts y upwards from the bottom, so expected numbers differ between the two. The
 * later tests change the scene while it is shown and check that the same or the next frame
 * follows.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "SdlTestEvents.h"
#include "TestGame.h"
#include "platform/input/Input.h"
#include "platform/input/SdlEvents.h"
#include "platform/render/DrawList.h"
#include "platform/render/FrameCanvas.h"
#include "platform/render/RichText.h"
#include "platform/render/TextMeasure.h"
#include "platform/render/TextPainter.h"
#include "platform/services/Device.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DebugOverlay.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/OnScreenButton.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

using namespace SdlTestEvents;

namespace {
// Records the calls buttons and value events make by name.
class ClickLog : public Behaviour {
public:
    // Static, so a test can read it without finding the component, and so it outlives the game
    // that filled it. A test that checks it has to clear it first, or it sees the calls of the
    // test before.
    static inline std::vector<std::string> calls;
    void Clicked(const std::string& arg) { calls.push_back("Clicked " + arg); }
    // Written in whole hundredths to keep float digits out of the comparison: 0.25 becomes "Volume
    // 25", and 3 becomes "Volume 300".
    void Volume(float v) { calls.push_back("Volume " + std::to_string(std::lround(v * 100))); }
    void Flag(int v) { calls.push_back("Flag " + std::to_string(v)); }
    // Ties the names that scene JSON gives as "method" to the functions. A method left out here
    // cannot be found by its name from a scene.
    static void Reflect(Fields<ClickLog>& f) {
        f.Method("Clicked", &ClickLog::Clicked);
        f.Method("Volume", &ClickLog::Volume);
        f.Method("Flag", &ClickLog::Flag);
    }
};
REGISTER_COMPONENT(ClickLog);

// Sets the screen size for a scope and puts the former one back at its end, even when an ASSERT
// leaves the test early. Tests declare it before the TestGame, so the game is laid out at this
// size and is destroyed before the size changes back.
struct ScreenSize {
    explicit ScreenSize(int w, int h) : saved(Device::ScreenSize()) { Device::SetScreenSize({w, h}); }
    ~ScreenSize() { Device::SetScreenSize(saved); }
    Resolution saved;
};

// Three buttons in a column (Top above Middle above Bottom) and one to the right of Middle.
const char* kMenu = R"({"objects": [
  {"id": 1, "name": "Log", "components": [{"type": "ClickLog"}]},
  {"id": 2, "name": "Canvas", "components": [{"type": "RectTransform"},
     {"type": "Canvas", "referenceResolution": [800, 600], "matchWidthOrHeight": 0}], "children": [
    {"id": 3, "name": "Top", "components": [{"type": "RectTransform", "anchoredPosition": [0, 100], "sizeDelta": [200, 50]},
       {"type": "Image"}, {"type": "Button", "onClick": [{"target": 1, "method": "Clicked", "argument": "top"}]}]},
    {"id": 4, "name": "Middle", "components": [{"type": "RectTransform", "anchoredPosition": [0, 0], "sizeDelta": [200, 50]},
       {"type": "Image"}, {"type": "Button", "onClick": [{"target": 1, "method": "Clicked", "argument": "middle"}]}]},
    {"id": 5, "name": "Bottom", "components": [{"type": "RectTransform", "anchoredPosition": [0, -100], "sizeDelta": [200, 50]},
       {"type": "Image"}, {"type": "Button", "onClick": [{"target": 1, "method": "Clicked", "argument": "bottom"}]}]},
    {"id": 6, "name": "Side", "components": [{"type": "RectTransform", "anchoredPosition": [250, 0], "sizeDelta": [100, 50]},
       {"type": "Image"}, {"type": "Button", "onClick": [{"target": 1, "method": "Clicked", "argument": "side"}]}]}
  ]},
  {"id": 7, "name": "EventSystem", "components": [{"type": "EventSystem", "firstSelectedGameObject": 3}]}
]})";

// Answers an empty string when nothing is selected, so tests can compare names without a null
// check.
std::string Selected() {
    GameObject* go = EventSystem::currentSelectedGameObject();
    return go ? go->name : "";
}

// Moves, presses and releases at one point, with a frame between press and release so that the
// interface sees them as two separate states. yDown counts from the top: an element at
// anchoredPosition y -100 on an 800 by 600 screen is clicked at 300 + 100 = 400.
void Click(TestGame& game, int x, int yDown) {
    SdlEvents::Dispatch(Mouse(SDL_MOUSEMOTION, x, yDown));
    SdlEvents::Dispatch(Mouse(SDL_MOUSEBUTTONDOWN, x, yDown));
    game.Step();
    SdlEvents::Dispatch(Mouse(SDL_MOUSEBUTTONUP, x, yDown));
    game.Step();
}
}  // namespace

TEST(UISelection, ArrowKeysMoveAndReturnPressesWithTheArgument) {
    ScreenSize screen(800, 600);
    ClickLog::calls.clear();
    TestGame game;
    game.LoadSceneText(kMenu).Step();
    EXPECT_EQ(Selected(), "Top");
    // Top, Middle and Bottom are centred at x 400, one hundred units apart, so Down has the next
    // of the column straight below it.
    game.Tap("DownArrow");
    game.Step(2);
    EXPECT_EQ(Selected(), "Middle");
    game.Tap("RightArrow");
    game.Step(2);
    EXPECT_EQ(Selected(), "Side");
    game.Tap("RightArrow");
    game.Step(2);
    EXPECT_EQ(Selected(), "Side");  // nothing further right
    // Side spans x 600..700 and Middle 300..500 at the same height, so Left leads back to Middle.
    // Down from there gives Bottom, which the next check sees.
    game.Tap("LeftArrow");
    game.Step(2);
    game.Tap("DownArrow");
    game.Step(2);
    EXPECT_EQ(Selected(), "Bottom");
    game.Tap("Return");
    game.Step(2);
    // Exactly one entry: moving the selection calls nothing, and Return calls the method once,
    // with the argument written in the scene.
    EXPECT_EQ(ClickLog::calls, (std::vector<std::string>{"Clicked bottom"}));
}

TEST(UISelection, GamepadDpadStickAndButtonA) {
    ScreenSize screen(800, 600);
    ClickLog::calls.clear();
    TestGame game;
    game.LoadSceneText(kMenu).Step();
    SdlEvents::Dispatch(PadButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true));
    game.Step();
    EXPECT_EQ(Selected(), "Middle");
    // TestGame's frames last 1/60 s, so the button has now been held for about 0.18 s since the
    // press. That is too short for a repeat.
    game.Step(10);  // held, but not yet repeating
    EXPECT_EQ(Selected(), "Middle");
    // Now 35 frames after the first move, about 0.58 s. Bottom is the last of the column, so it
    // would not matter here if more than one repeat had come.
    game.Step(25);  // past the repeat delay
    EXPECT_EQ(Selected(), "Bottom");
    SdlEvents::Dispatch(PadButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false));
    game.Step();

    SdlEvents::Dispatch(PadAxis(SDL_CONTROLLER_AXIS_LEFTY, -1));  // up
    game.Step();
    EXPECT_EQ(Selected(), "Middle");
    // The stick is centred before A is pressed, so nothing but the button acts in the next frame
    // and the click lands on Middle.
    SdlEvents::Dispatch(PadAxis(SDL_CONTROLLER_AXIS_LEFTY, 0));
    SdlEvents::Dispatch(PadButton(SDL_CONTROLLER_BUTTON_A, true));
    game.Step();
    EXPECT_EQ(ClickLog::calls, (std::vector<std::string>{"Clicked middle"}));
}

// A screen that picks its button while the stick is still held for the game keeps it for the repeat
// delay, so the player lets go of the stick and presses the button the screen chose.
TEST(UISelection, AScreensChoiceOutlastsAStickAlreadyHeld) {
    ScreenSize screen(800, 600);
    TestGame game;
    game.LoadSceneText(kMenu).Step();
    SdlEvents::Dispatch(PadAxis(SDL_CONTROLLER_AXIS_LEFTY, 1));  // down, and held
    // One second of holding is enough for the first move to Middle, the delay, and the repeat on
    // to Bottom.
    game.Step(60);
    EXPECT_EQ(Selected(), "Bottom") << "the held stick repeated down the list";
    for (int frame = 0; frame < 6; ++frame) {  // whichever frame of the repeat period the screen opens in
        // Stands for a screen opening and choosing its own button. The choice has to start the
        // delay anew; if the repeat already running went on, Top would be left within the 24
        // frames that follow.
        EventSystem::SetSelectedGameObject(game.Object("Canvas/Top"));
        game.Step(24);
        EXPECT_EQ(Selected(), "Top") << frame;
        // One frame more each time round, so the rounds last 25, 26 and up to 30 frames and the
        // next choice falls at a different point of the repeat.
        game.Step(frame + 1);
    }
    // In the last round this makes 24 + 6 + 12 = 42 frames since the choice, 0.7 s, which is past
    // the delay.
    game.Step(12);
    EXPECT_NE(Selected(), "Top") << "held on past the delay, it repeats again";
    SdlEvents::Dispatch(PadAxis(SDL_CONTROLLER_AXIS_LEFTY, 0));
}

TEST(UISelection, ExplicitNavigationAndDisabledButtons) {
    ScreenSize screen(800, 600);
    ClickLog::calls.clear();
    TestGame game;
    game.LoadSceneText(R"({"objects": [
      {"id": 1, "name": "Log", "components": [{"type": "ClickLog"}]},
      {"id": 2, "name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
        {"id": 3, "name": "A", "components": [{"type": "RectTransform", "anchoredPosition": [0, 100]}, {"type": "Image"},
           {"type": "Button", "navigation": {"mode": "Explicit", "selectOnDown": 5}}]},
        {"id": 4, "name": "B", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]},
        {"id": 5, "name": "C", "components": [{"type": "RectTransform", "anchoredPosition": [0, -100]}, {"type": "Image"},
           {"type": "Button", "interactable": false, "onClick": [{"target": 1, "method": "Clicked", "argument": "c"}]}]}
      ]},
      {"id": 7, "name": "EventSystem", "components": [{"type": "EventSystem", "firstSelectedGameObject": 3}]}
    ]})");
    game.Step();
    game.Tap("DownArrow");
    // A names C, id 5, as its neighbour below. By position B would win, as it lies halfway between
    // them.
    game.Step(2);
    EXPECT_EQ(Selected(), "C");  // the named neighbour, skipping B below
    game.Tap("Return");
    game.Step(2);
    // An explicit link can select a button that is not interactable, but pressing it must not call
    // its onClick.
    EXPECT_TRUE(ClickLog::calls.empty());
}

TEST(UIPointer, ClickReachesTheTopmostButtonOnly) {
    ScreenSize screen(800, 600);
    ClickLog::calls.clear();
    TestGame game;
    // Back and Front overlap; Front is later in the hierarchy, so it is drawn and hit first.
    game.LoadSceneText(R"({"objects": [
      {"id": 1, "name": "Log", "components": [{"type": "ClickLog"}]},
      {"id": 2, "name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
        {"id": 3, "name": "Back", "components": [{"type": "RectTransform", "sizeDelta": [300, 300]}, {"type": "Image"},
           {"type": "Button", "onClick": [{"target": 1, "method": "Clicked", "argument": "back"}]}]},
        {"id": 4, "name": "Front", "components": [{"type": "RectTransform", "sizeDelta": [100, 100]}, {"type": "Image"},
           {"type": "Button", "onClick": [{"target": 1, "method": "Clicked", "argument": "front"}]}], "children": [
          {"id": 5, "name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "Go"}]}]}
      ]}
    ]})");
    game.Step();
    // Front covers x 350..450 around the centre and Back 250..550. The label on top of Front has
    // no button of its own, and the click still counts for Front.
    Click(game, 400, 300);  // the centre: both cover it
    EXPECT_EQ(ClickLog::calls, (std::vector<std::string>{"Clicked front"}));
    // Left of Front's edge at 350 but inside Back, which starts at 250. The click also moves the
    // selection to Back, as checked below.
    Click(game, 280, 300);  // only Back
    EXPECT_EQ(ClickLog::calls, (std::vector<std::string>{"Clicked front", "Clicked back"}));
    EXPECT_EQ(Selected(), "Back");
    Click(game, 10, 10);  // nothing
    EXPECT_EQ(ClickLog::calls.size(), 2u);

    // Pressed on one, released elsewhere: no click.
    SdlEvents::Dispatch(Mouse(SDL_MOUSEMOTION, 400, 300));
    SdlEvents::Dispatch(Mouse(SDL_MOUSEBUTTONDOWN, 400, 300));
    game.Step();
    // The pointer leaves before the release, both within one frame. The click must be judged by
    // where the button came up, not only by where it went down.
    SdlEvents::Dispatch(Mouse(SDL_MOUSEMOTION, 10, 10));
    SdlEvents::Dispatch(Mouse(SDL_MOUSEBUTTONUP, 10, 10));
    game.Step();
    EXPECT_EQ(ClickLog::calls.size(), 2u);
}

TEST(UIPointer, AGroupThatBlocksNothingLetsClicksThroughAndFades) {
    ScreenSize screen(800, 600);
    ClickLog::calls.clear();
    TestGame game;
    game.LoadSceneText(R"({"objects": [
      {"id": 1, "name": "Log", "components": [{"type": "ClickLog"}]},
      {"id": 2, "name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
        {"id": 3, "name": "Back", "components": [{"type": "RectTransform"}, {"type": "Image"},
           {"type": "Button", "onClick": [{"target": 1, "method": "Clicked", "argument": "back"}]}]},
        {"id": 4, "name": "Veil", "components": [{"type": "RectTransform"},
           {"type": "CanvasGroup", "alpha": 0.5, "blocksRaycasts": false}], "children": [
          {"id": 5, "name": "Cover", "components": [{"type": "RectTransform", "sizeDelta": [400, 400]},
             {"type": "Image", "color": [1, 0, 0, 0.8]}]}]}
      ]}
    ]})");
    game.Step();
    // Cover is 400 by 400 and lies over Back, so this click would end on it if its group blocked
    // raycasts. The group's setting has to reach the child, which says nothing of raycasts itself.
    Click(game, 400, 300);
    EXPECT_EQ(ClickLog::calls, (std::vector<std::string>{"Clicked back"}));
    const auto& items = DrawList::UI().items();
    ASSERT_EQ(items.size(), 3u);                 // the button, the focus frame the click gave it, the cover
    EXPECT_NEAR(items[2].color.a, 0.4f, 1e-5f);  // 0.8 of the image times the group's 0.5
}

TEST(UIValues, EventsFireWhenCodeChangesTheValueAndNotWhenItStays) {
    ClickLog::calls.clear();
    TestGame game;
    game.LoadSceneText(R"({"objects": [
      {"id": 1, "name": "Log", "components": [{"type": "ClickLog"}]},
      {"id": 2, "name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
        {"id": 3, "name": "Music", "components": [{"type": "RectTransform"}, {"type": "Slider", "value": 0.5,
           "onValueChanged": [{"target": 1, "method": "Volume"}]}]},
        {"id": 4, "name": "Steps", "components": [{"type": "RectTransform"}, {"type": "Slider", "minValue": 0,
           "maxValue": 10, "wholeNumbers": true, "onValueChanged": [{"target": 1, "method": "Volume"}]}]},
        {"id": 5, "name": "Full", "components": [{"type": "RectTransform"}, {"type": "Toggle", "isOn": false,
           "onValueChanged": [{"target": 1, "method": "Flag"}]}]},
        {"id": 6, "name": "Quality", "components": [{"type": "RectTransform"}, {"type": "Dropdown",
           "options": [{"text": "Low"}, {"text": "High"}],
           "onValueChanged": [{"target": 1, "method": "Flag"}]}]}
      ]}
    ]})");
    game.Step();
    EXPECT_TRUE(ClickLog::calls.empty());  // loading sets values quietly

    auto* music = game.Object("Music")->GetComponent<Slider>();
    auto* steps = game.Object("Steps")->GetComponent<Slider>();
    auto* full = game.Object("Full")->GetComponent<Toggle>();
    auto* quality = game.Object("Quality")->GetComponent<Dropdown>();
    int codeCalls = 0;
    // A listener added from code stands beside the one from the scene, and both are told. Of the
    // two SetIsOn calls below only the second changes the value, hence one call.
    full->onValueChanged.AddListener([&](const MessageArg&) { ++codeCalls; });

    // Equal to the value loaded from the scene, so no event. The two calls after it give "Volume
    // 25" and, clamped from 7 to 1, "Volume 100".
    music->SetValue(0.5f);  // unchanged
    music->SetValue(0.25f);
    music->SetValue(7);     // clamped to 1
    steps->SetValue(3.4f);  // rounded to 3
    // The comparison is made after rounding: 2.9 becomes 3, which the slider already holds.
    steps->SetValue(2.9f);  // rounded to 3 again: no event
    full->SetIsOn(false);
    full->SetIsOn(true);
    quality->SetValue(0);
    quality->SetValue(1);
    quality->SetValue(5);  // clamped to 1: unchanged
    // Changes the value without an entry in the log, as the last check on music shows: it reads
    // 0.1 while the list ends with the dropdown's flag.
    music->SetValueWithoutNotify(0.1f);
    // The two "Flag 1" entries have different sources: first the toggle, whose true arrives as 1,
    // then the dropdown, which passes the index of the chosen option.
    EXPECT_EQ(ClickLog::calls,
              (std::vector<std::string>{"Volume 25", "Volume 100", "Volume 300", "Flag 1", "Flag 1"}));
    EXPECT_EQ(codeCalls, 1);
    EXPECT_FLOAT_EQ(steps->value(), 3);
    EXPECT_FLOAT_EQ(music->value(), 0.1f);
}

TEST(UIValues, KeyboardDrivesToggleSliderAndDropdown) {
    ScreenSize screen(800, 600);
    ClickLog::calls.clear();
    TestGame game;
    game.LoadSceneText(R"({"objects": [
      {"id": 1, "name": "Log", "components": [{"type": "ClickLog"}]},
      {"id": 2, "name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
        {"id": 3, "name": "Full", "components": [{"type": "RectTransform", "anchoredPosition": [0, 100]}, {"type": "Image"},
           {"type": "Toggle", "isOn": false, "onValueChanged": [{"target": 1, "method": "Flag"}]}]},
        {"id": 4, "name": "Steps", "components": [{"type": "RectTransform", "sizeDelta": [200, 20]}, {"type": "Image"},
           {"type": "Slider", "maxValue": 10, "wholeNumbers": true, "value": 5}]},
        {"id": 5, "name": "Quality", "components": [{"type": "RectTransform", "anchoredPosition": [0, -100]}, {"type": "Image"},
           {"type": "Dropdown", "options": [{"text": "Low"}, {"text": "Mid"}, {"text": "High"}],
            "onValueChanged": [{"target": 1, "method": "Flag"}]}]}
      ]},
      {"id": 7, "name": "EventSystem", "components": [{"type": "EventSystem", "firstSelectedGameObject": 3}]}
    ]})");
    game.Step();
    auto tap = [&](const char* key) {
        game.Tap(key);
        game.Step(2);
    };
    // The toggle is selected from the start, so Space acts on it and gives the first "Flag 1".
    tap("Space");
    EXPECT_TRUE(game.Object("Full")->GetComponent<Toggle>()->isOn());
    tap("DownArrow");
    // The selection stays on the slider while its value goes from 5 to 6 and then 7, one whole
    // step for a key press. Up and down are left for moving between elements.
    tap("RightArrow");  // a slider takes left and right
    tap("RightArrow");
    EXPECT_EQ(Selected(), "Steps");
    EXPECT_FLOAT_EQ(game.Object("Steps")->GetComponent<Slider>()->value(), 7);
    tap("DownArrow");
    tap("Return");  // opens the list
    auto* quality = game.Object("Quality")->GetComponent<Dropdown>();
    EXPECT_TRUE(quality->expanded());
    // With the list open, Down moves the highlight from Low to Mid and then High instead of moving
    // the selection. The value itself changes when Return takes the highlighted option, so there
    // is one "Flag 2" and no "Flag 1" for passing Mid.
    tap("DownArrow");
    tap("DownArrow");
    EXPECT_EQ(Selected(), "Quality");  // moving inside the open list
    tap("Return");
    EXPECT_FALSE(quality->expanded());
    EXPECT_EQ(quality->value(), 2);
    EXPECT_EQ(ClickLog::calls, (std::vector<std::string>{"Flag 1", "Flag 2"}));
}

TEST(UILayout, AnchorsPivotAndScaleAtTwoResolutions) {
    // Rects are x, y, width and height in pixels, with y upwards from the bottom. At 800 by 600
    // Corner hangs from the top right: its right edge is at 800 - 10 = 790 and its width is 100,
    // so x is 690, and y is 600 - 10 - 50 = 540. Stretch takes the full width less 20 and the
    // lower half of the height. Scaled is 50 units doubled to 100, centred.
    struct Case {
        int w, h;
        float match;
        UIRect corner, stretch, scaled;
    } cases[] = {
        // The reference size: one canvas unit is one pixel.
        {800, 600, 0, {690, 540, 100, 50}, {10, 0, 780, 300}, {350, 250, 100, 100}},
        // Twice the width, following the width: everything doubles.
        {1600, 1200, 0, {1380, 1080, 200, 100}, {20, 0, 1560, 600}, {700, 500, 200, 200}},
        // Twice the width at the same height, following the height: the canvas is wider, not larger.
        {1600, 600, 1, {1490, 540, 100, 50}, {10, 0, 1580, 300}, {750, 250, 100, 100}},
    };
    for (const auto& c : cases) {
        ScreenSize screen(c.w, c.h);
        TestGame game;
        // The match value chooses the axis that sets the scale. With 0 a width of 1600 against the
        // reference 800 gives 2. With 1 a height of 600 against 600 gives 1, so the canvas is 1600
        // units wide and Corner starts at 1600 - 10 - 100 = 1490.
        game.LoadSceneText(R"({"objects": [
          {"id": 2, "name": "Canvas", "components": [{"type": "RectTransform"},
             {"type": "Canvas", "referenceResolution": [800, 600], "matchWidthOrHeight": )" +
                           std::to_string(c.match) + R"(}], "children": [
            {"id": 3, "name": "Corner", "components": [{"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1],
               "pivot": [1, 1], "anchoredPosition": [-10, -10], "sizeDelta": [100, 50]}]},
            {"id": 4, "name": "Stretch", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0.5],
               "sizeDelta": [-20, 0]}]},
            {"id": 5, "name": "Scaled", "scale": [2, 2, 1], "components": [{"type": "RectTransform", "sizeDelta": [50, 50]}]}
          ]}
        ]})");
        game.Step();
        auto rect = [&](const char* name) {
            return dynamic_cast<RectTransform*>(game.Object(name)->transform())->screenRect();
        };
        auto expect = [&](const char* name, UIRect e) {
            UIRect r = rect(name);
            // A small tolerance, because the scale and the anchors go through float arithmetic.
            EXPECT_NEAR(r.x, e.x, 0.01f) << name << " at " << c.w << "x" << c.h;
            EXPECT_NEAR(r.y, e.y, 0.01f) << name << " at " << c.w << "x" << c.h;
            EXPECT_NEAR(r.width, e.width, 0.01f) << name << " at " << c.w << "x" << c.h;
            EXPECT_NEAR(r.height, e.height, 0.01f) << name << " at " << c.w << "x" << c.h;
        };
        expect("Corner", c.corner);
        expect("Stretch", c.stretch);
        expect("Scaled", c.scaled);
    }
}

TEST(UILayout, VerticalGroupStacksActiveChildrenInOrder) {
    ScreenSize screen(800, 600);
    TestGame game;
    game.LoadSceneText(R"({"objects": [
      {"id": 2, "name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
        {"id": 3, "name": "List", "components": [{"type": "RectTransform", "sizeDelta": [200, 400]},
           {"type": "VerticalLayoutGroup", "spacing": 10, "padding": {"top": 5, "left": 5, "right": 5},
            "childControlWidth": true}], "children": [
          {"id": 4, "name": "One", "components": [{"type": "RectTransform", "sizeDelta": [50, 40]}]},
          {"id": 5, "name": "Hidden", "active": false, "components": [{"type": "RectTransform", "sizeDelta": [50, 40]}]},
          {"id": 6, "name": "Two", "components": [{"type": "RectTransform", "sizeDelta": [50, 60]}]}]}
      ]}
    ]})");
    game.Step();
    auto rect = [&](const char* name) {
        return dynamic_cast<RectTransform*>(game.Object(name)->transform())->screenRect();
    };
    // The list spans y 100..500; its top is 500.
    EXPECT_EQ(rect("One"), (UIRect{305, 455, 190, 40}));
    // One ends at 455 and the spacing is 10, so Two runs from 445 down to 445 - 60 = 385. Hidden
    // lies between them in the hierarchy and adds neither its height nor a second spacing.
    EXPECT_EQ(rect("Two"), (UIRect{305, 385, 190, 60}));
    game.Object("Two")->transform()->SetAsFirstSibling();
    game.Step();
    // Now first in line, Two starts at the padded top: 495 - 60 = 435. The new sibling order is
    // taken up by the next frame's layout.
    EXPECT_EQ(rect("Two"), (UIRect{305, 435, 190, 60}));
}

TEST(UIDraw, ItemsInHierarchyOrderCanvasesByOrderAndTextAligned) {
    ScreenSize screen(800, 600);
    TestGame game;
    game.LoadSceneText(R"({"objects": [
      {"id": 1, "name": "Front", "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 5}], "children": [
        {"id": 2, "name": "Over", "components": [{"type": "RectTransform"}, {"type": "Image", "color": [0, 0, 1, 1]}]}]},
      {"id": 3, "name": "Back", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
        {"id": 4, "name": "Panel", "components": [{"type": "RectTransform", "sizeDelta": [200, 100]},
           {"type": "Image", "sprite": "panel", "imageType": "Filled", "fillMethod": "Radial360", "fillAmount": 0.25}], "children": [
          {"id": 5, "name": "Label", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
             "sizeDelta": [0, 0]}, {"type": "Text", "text": "Привет 你好", "alignment": "UpperRight", "fontSize": 20}]}]}]}
    ]})");
    game.Step();
    const auto& items = DrawList::UI().items();
    ASSERT_EQ(items.size(), 3u);
    // Back comes first although it is listed second in the scene, because its canvas has the lower
    // order. Within a canvas a parent is drawn before its child, so the panel precedes its label.
    EXPECT_EQ(items[0].kind, DrawItem::Kind::Sprite);
    EXPECT_EQ(items[0].text, "panel");
    EXPECT_FLOAT_EQ(items[0].fill, 0.25f);
    EXPECT_EQ(items[0].fillMethod, 2);
    // A 200 by 100 panel centred on 800 by 600 starts at (800 - 200) / 2 = 300 and (600 - 100) / 2
    // = 250.
    EXPECT_FLOAT_EQ(items[0].x, 300);
    EXPECT_FLOAT_EQ(items[0].y, 250);  // top left origin
    EXPECT_EQ(items[1].kind, DrawItem::Kind::Text);
    // 2 stands for right alignment. The label fills the panel and is aligned to its top, so its y
    // is the panel's.
    EXPECT_EQ(items[1].align, 2);
    EXPECT_FLOAT_EQ(items[1].y, 250);
    EXPECT_EQ(items[2].kind, DrawItem::Kind::FillRect);  // the canvas with the higher order, last
    game.Step();
    EXPECT_EQ(DrawList::UI().items().size(), 3u);  // refilled, not accumulated
}

TEST(UIDebugOverlay, OffByDefaultDrawnOnceWhenOn) {
    TestGame game;
    // Called while the overlay is off, so this must leave nothing behind for the frame in which it
    // is on.
    DebugOverlay::Label({10, 10}, "fps");
    game.Step();
    EXPECT_TRUE(DrawList::UI().items().empty());
    DebugOverlay::SetEnabled(true);
    DebugOverlay::Label({10, 10}, "fps");
    DebugOverlay::Box(0, 0, 5, 5, Color::white());
    game.Step();
    EXPECT_EQ(DrawList::UI().items().size(), 2u);
    // Labels and boxes last for one frame. Code that wants them to stay has to ask for them again
    // each frame.
    game.Step();
    EXPECT_TRUE(DrawList::UI().items().empty());
    // The switch is static and would otherwise stay on for the tests that follow in the same
    // process.
    DebugOverlay::SetEnabled(false);
}

TEST(UIOnScreenButton, HoldsItsKeyWhileTouched) {
    ScreenSize screen(800, 600);
    TestGame game;
    game.LoadSceneText(R"({"objects": [
      {"id": 2, "name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
        {"id": 3, "name": "JumpPad", "components": [{"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0],
           "pivot": [1, 0], "sizeDelta": [100, 100]}, {"type": "Image"},
           {"type": "OnScreenButton", "key": "Space", "action": "Jump"}]}]}
    ]})");
    game.Step();
    // Finger positions are fractions of the window with y downwards. The pad takes the last 100
    // pixels at the bottom right, so its middle is at x 750 and 50 pixels above the bottom, which
    // is written as 1 - 50 / 600.
    SDL_Event finger = Finger(SDL_FINGERDOWN, 4, 750.f / 800, 1 - 50.f / 600);
    SdlEvents::Dispatch(finger);
    game.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(OnScreenButton::GetButton("Jump"));
    // No new event arrives in these frames; the key has to stay down for as long as the finger
    // rests on the pad.
    game.Step(3);
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    // The same event is sent again with another type, so the release carries the same finger and
    // place as the touch.
    finger.type = SDL_FINGERUP;
    SdlEvents::Dispatch(finger);
    game.Step(2);
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(OnScreenButton::GetButton("Jump"));
}

TEST(UIPointer, HoverSendsEnterAndExitAndTintsTheButton) {
    ScreenSize screen(800, 600);
    ClickLog::calls.clear();
    TestGame game;
    game.LoadSceneText(R"({"objects": [
      {"id": 1, "name": "Log", "components": [{"type": "ClickLog"}]},
      {"id": 2, "name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
        {"id": 3, "name": "Play", "components": [{"type": "RectTransform"}, {"type": "Image"},
           {"type": "Button", "colors": {"highlightedColor": [1, 1, 0, 1], "pressedColor": [1, 0, 0, 1]},
            "onPointerEnter": [{"target": 1, "method": "Flag", "argument": 1}],
            "onPointerExit": [{"target": 1, "method": "Flag", "argument": 0}]}]}]}
    ]})");
    game.Step();
    auto* image = game.Object("Play")->GetComponent<Image>();
    // The pointer comes to rest on Play, which sends the enter event with its argument 1 and swaps
    // the tint to the highlighted colour.
    SdlEvents::Dispatch(Mouse(SDL_MOUSEMOTION, 400, 300));
    game.Step();
    EXPECT_EQ(image->tint, (Color{1, 1, 0, 1}));
    SdlEvents::Dispatch(Mouse(SDL_MOUSEBUTTONDOWN, 400, 300));
    game.Step();
    EXPECT_EQ(image->tint, (Color{1, 0, 0, 1}));
    SdlEvents::Dispatch(Mouse(SDL_MOUSEBUTTONUP, 400, 300));
    // Release and departure reach the same frame. The exit event must still come, and just once,
    // so the log holds one 1 and one 0.
    SdlEvents::Dispatch(Mouse(SDL_MOUSEMOTION, 5, 5));
    game.Step();
    EXPECT_EQ(ClickLog::calls, (std::vector<std::string>{"Flag 1", "Flag 0"}));
}

TEST(UILayout, WorldSpaceCanvasFollowsTheCamera) {
    ScreenSize screen(800, 600);
    TestGame game;
    // 60 pixels a unit (600 / (2 * 5)); the canvas is 2 x 1 units, centred one unit right of the camera.
    game.LoadSceneText(R"({"objects": [
      {"id": 1, "name": "Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 5}]},
      {"id": 2, "name": "Sign", "position": [1, 0, 0], "scale": [0.01, 0.01, 1], "components": [
         {"type": "RectTransform", "sizeDelta": [200, 100]}, {"type": "Canvas", "renderMode": "WorldSpace"}], "children": [
        {"id": 3, "name": "Board", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
           "sizeDelta": [0, 0]}, {"type": "Image"}]}]}
    ]})");
    game.Step();
    // Two units by one give 120 by 60 pixels. The centre, one unit right of the camera, is at 400
    // + 60 = 460, so the left edge is at 460 - 60 = 400 and the bottom at 300 - 30 = 270.
    EXPECT_EQ(dynamic_cast<RectTransform*>(game.Object("Board")->transform())->screenRect(),
              (UIRect{400, 270, 120, 60}));
    // Now the camera looks straight at the canvas, whose centre moves to x 400 and its left edge
    // to 400 - 60 = 340. The canvas itself has not changed, so the rect has to be worked out again
    // from the camera.
    game.Object("Camera")->transform()->SetPosition({1, 0, -10});
    game.Step();
    ASSERT_EQ(DrawList::UI().items().size(), 1u);
    EXPECT_FLOAT_EQ(DrawList::UI().items()[0].x, 340);
}

TEST(UIPointer, ATapPressesAButtonLikeAClick) {
    ScreenSize screen(800, 600);
    ClickLog::calls.clear();
    TestGame game;
    game.LoadSceneText(kMenu).Step();
    SDL_Event finger =
        Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f - 100.f / 600);  // on Top, 100 pixels above the centre
    // Touch and release are sent in different frames, as with the mouse in Click, so the button
    // sees a press and then its end.
    SdlEvents::Dispatch(finger);
    game.Step();
    finger.type = SDL_FINGERUP;
    SdlEvents::Dispatch(finger);
    game.Step();
    EXPECT_EQ(ClickLog::calls, (std::vector<std::string>{"Clicked top"}));
}

TEST(UIDraw, TextAlignmentPlacesTheLineInItsRect) {
    ScreenSize screen(800, 600);
    // The height of one line, measured rather than written down, so that the expected positions
    // hold for whatever font is in use.
    const float m = MeasureText("Ok", 20).y;
    // The rect is 200 by 100 and centred, so it runs from y 250 to 350 counted from the top. Upper
    // text starts at 250, lower text one line height above 350, and middle text shares the spare
    // height equally.
    struct Case {
        const char* anchor;
        int align;
        float y;
    } cases[] = {
        {"UpperLeft", 0, 250},
        {"MiddleCenter", 1, 250 + (100 - m) / 2},
        {"LowerRight", 2, 350 - m},
    };
    for (const auto& c : cases) {
        TestGame game;
        game.LoadSceneText(std::string(R"({"objects": [
          {"id": 1, "name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
            {"id": 2, "name": "Label", "components": [{"type": "RectTransform", "sizeDelta": [200, 100]},
               {"type": "Text", "text": "Ok", "fontSize": 20, "alignment": ")") +
                           c.anchor + R"("}]}]}]})");
        game.Step();
        ASSERT_EQ(DrawList::UI().items().size(), 1u) << c.anchor;
        const DrawItem& item = DrawList::UI().items()[0];
        EXPECT_EQ(item.align, c.align) << c.anchor;
        EXPECT_FLOAT_EQ(item.y, c.y) << c.anchor;
        // The item's x is the rect's left edge in all three cases. The horizontal part of the
        // alignment travels in align and is left to whatever draws the text.
        EXPECT_FLOAT_EQ(item.x, 300) << c.anchor;
    }
}

TEST(UIDraw, RichTextOffShowsTheTagsAsWritten) {
    ScreenSize screen(800, 600);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 400, 100, 32, SDL_PIXELFORMAT_RGBA32);

    // A bottom label measures its height, so a size tag read as a tag would lift it.
    struct Case {
        const char* text;
        bool taller;  // the tag, parsed, makes the line taller
    } cases[] = {{"<b>x</b>", false}, {"<size=40>x</size>", true}};
    {
        // Painter and canvas live in an inner block because they draw on the surface, so they are
        // gone before it is freed at the end.
        FrameCanvas canvas(surface);
        TextPainter painter(canvas);
        for (const Case& c : cases) {
            // Indexed by the flag itself: items[0] is drawn with rich text off and items[1] with
            // it on. The items are copies, so they outlast the game of each round.
            DrawItem items[2];
            for (bool rich : {true, false}) {
                TestGame game;
                game.LoadSceneText(std::string(R"({"objects": [
                  {"id": 1, "name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
                    {"id": 2, "name": "Label", "components": [{"type": "RectTransform", "sizeDelta": [200, 100]},
                       {"type": "Text", "text": ")") +
                                   c.text + R"(", "fontSize": 20, "alignment": "LowerLeft", "richText": )" +
                                   (rich ? "true" : "false") + "}]}]}]}");
                game.Step();
                ASSERT_EQ(DrawList::UI().items().size(), 1u) << c.text;
                items[rich] = DrawList::UI().items()[0];
            }
            const DrawItem &plain = items[0], &rich = items[1];
            EXPECT_TRUE(plain.plainText && !rich.plainText) << c.text;
            // As written, "<b>x</b>" shows eight characters against the single x of the parsed
            // form, so three times the width is an easy margin. The measure has to be told to
            // ignore tags, as the item's plainText flag says.
            EXPECT_GT(MeasureText(plain.text, 20, !plain.plainText).x, MeasureText(rich.text, 20).x * 3)
                << c.text;
            auto drawn = [&](const DrawItem& it) {
                return painter.Draw(it.text, 0, 0, 400, it.fontSize, it.color, 0, 0, !it.plainText).x;
            };
            // Measuring and painting take separate paths, so the width that is really painted is
            // compared as well.
            EXPECT_GT(drawn(plain), drawn(rich) * 3) << c.text;
            if (c.taller)
                EXPECT_GT(plain.y, rich.y + 10) << c.text;
            else
                EXPECT_FLOAT_EQ(plain.y, rich.y) << c.text;
        }
    }
    SDL_FreeSurface(surface);
}

TEST(UISelection, ScriptedPadAxesNavigateAsTheDeviceWould) {
    ScreenSize screen(800, 600);
    TestGame game;
    game.LoadSceneText(kMenu).Step();
    // The scripted axis points the other way from SDL's: here -1 means down, while SDL's left
    // stick reports down as 1.
    game.Axis("GP Y", -1).Step();
    EXPECT_EQ(Selected(), "Middle");
    // Back to the middle before the other axis is pushed, so that the next step reads as a plain
    // move to the right.
    game.Axis("GP Y", 0).Step();
    game.Axis("GP X", 1).Step();
    EXPECT_EQ(Selected(), "Side");
}

TEST(UIPointer, AnOpenDropdownTakesTheNextClick) {
    ScreenSize screen(800, 600);
    ClickLog::calls.clear();
    TestGame game;
    // The dropdown spans y 285..315 (y up); its options hang below it, 30 pixels each.
    game.LoadSceneText(R"({"objects": [
      {"id": 1, "name": "Log", "components": [{"type": "ClickLog"}]},
      {"id": 2, "name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
        {"id": 3, "name": "Quality", "components": [{"type": "RectTransform", "sizeDelta": [200, 30]}, {"type": "Image"},
           {"type": "Dropdown", "captionText": 4, "options": [{"text": "Low"}, {"text": "Mid"}, {"text": "High"}],
            "onValueChanged": [{"target": 1, "method": "Flag"}]}], "children": [
          {"id": 4, "name": "Caption", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]}
    ]})");
    game.Step();
    auto* quality = game.Object("Quality")->GetComponent<Dropdown>();
    // The caption is filled from the selected option at load, although the Text in the scene was
    // given no words.
    EXPECT_EQ(game.Object("Caption")->GetComponent<Text>()->text, "Low");
    Click(game, 400, 300);
    ASSERT_TRUE(quality->expanded());
    // The box, its focus frame, its caption, three options.
    EXPECT_EQ(DrawList::UI().items().size(), 3u + 3 * 2);
    // The box ends at 300 + 15 = 315, so this is 65 pixels below it: options cover 0..30, 30..60
    // and 60..90, which makes it index 2. Nothing from the scene lies there, so the click works
    // only if the open list is asked first.
    Click(game, 400, 300 + 15 + 65);  // the third option: 60..90 pixels below the bottom edge
    EXPECT_FALSE(quality->expanded());
    EXPECT_EQ(quality->value(), 2);
    EXPECT_EQ(game.Object("Caption")->GetComponent<Text>()->text, "High");
    Click(game, 400, 300);
    Click(game, 50, 50);  // elsewhere: closes, keeps the value
    EXPECT_FALSE(quality->expanded());
    // One entry for two openings: the first chose High, the second was closed from outside and so
    // changed nothing.
    EXPECT_EQ(ClickLog::calls, (std::vector<std::string>{"Flag 2"}));
}

TEST(UIDraw, ALabelIsMeasuredAgainWhenItsTextOrSizeChanges) {
    // A bottom label stands on its rect's bottom (y 350), so its top shows the height it was measured at.
    ScreenSize screen(800, 600);
    TestGame game;
    game.LoadSceneText(R"({"objects": [
      {"id": 1, "name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
        {"id": 2, "name": "Label", "components": [{"type": "RectTransform", "sizeDelta": [200, 100]},
           {"type": "Text", "text": "Ok", "fontSize": 20, "alignment": "LowerLeft"}]}]}]})")
        .Step();
    // Kept across the cases on purpose. The same label is changed again and again, so a height
    // remembered from one case would show up in the next.
    auto* label = game.Find<Text>();
    // The steps change one thing at a time: nothing, a second line, the font size, then a size tag
    // inside the text, and finally back to the start, where the height has to shrink again.
    struct Case {
        const char* text;
        float size;
    } cases[] = {{"Ok", 20}, {"Ok", 20}, {"Ok\nOk", 20}, {"Ok\nOk", 40}, {"<size=60>Ok</size>", 40},
                 {"Ok", 20}};
    for (const auto& c : cases) {
        label->text = c.text;
        label->fontSize = c.size;
        game.Step();
        ASSERT_EQ(DrawList::UI().items().size(), 1u) << c.text;
        const DrawItem& item = DrawList::UI().items()[0];
        EXPECT_EQ(item.text, c.text);
        // y is the bottom edge less the text's height. If "Ok\nOk" were placed by the height of
        // "Ok", it would hang below the rect by one line.
        EXPECT_FLOAT_EQ(item.y, 350 - MeasureText(c.text, c.size).y) << c.text << " at " << c.size;
    }
}

TEST(UIDraw, ComponentsAddedToOrRemovedFromAShownNodeTakeEffect) {
    ScreenSize screen(800, 600);
    TestGame game;
    game.LoadSceneText(R"({"objects": [
      {"id": 1, "name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
        {"id": 2, "name": "Panel", "components": [{"type": "RectTransform", "sizeDelta": [200, 100]},
           {"type": "Image", "color": [1, 0, 0, 1]}]}]}]})")
        .Step();
    ASSERT_EQ(DrawList::UI().items().size(), 1u);
    GameObject* panel = game.Object("Panel");
    auto* group = panel->AddComponent<CanvasGroup>();
    group->alpha = 0;
    // Alpha 0 takes the panel's image out of the list altogether; it is not drawn as an invisible
    // item.
    game.Step();
    EXPECT_TRUE(DrawList::UI().items().empty()) << "a group added at run time hides its node";
    Destroy(group);
    game.Step(2);
    EXPECT_EQ(DrawList::UI().items().size(), 1u) << "and its removal shows it again";
    auto* label = panel->AddComponent<Text>();
    label->text = "Hello";
    game.Step();
    ASSERT_EQ(DrawList::UI().items().size(), 2u) << "a graphic added at run time draws";
    // Panel now has an image and a text on one node. The image keeps its place at index 0 and the
    // text is drawn over it.
    EXPECT_EQ(DrawList::UI().items()[1].text, "Hello");
}

namespace {
// A column of three and, listed first, a short bar of two low on the right.
const char* kColumnAndBar = R"({"objects": [
  {"id": 2, "name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
    {"id": 10, "name": "Yes", "components": [{"type": "RectTransform", "anchoredPosition": [200, -200], "sizeDelta": [100, 40]},
       {"type": "Image"}, {"type": "Button"}]},
    {"id": 11, "name": "No", "components": [{"type": "RectTransform", "anchoredPosition": [320, -200], "sizeDelta": [80, 40]},
       {"type": "Image"}, {"type": "Button"}]},
    {"id": 3, "name": "Play", "components": [{"type": "RectTransform", "anchoredPosition": [0, 100], "sizeDelta": [200, 50]},
       {"type": "Image"}, {"type": "Button", "colors": {"highlightedColor": [1, 1, 0, 1]}}]},
    {"id": 4, "name": "Settings", "components": [{"type": "RectTransform", "anchoredPosition": [0, 0], "sizeDelta": [200, 50]},
       {"type": "Image"}, {"type": "Button"}]},
    {"id": 5, "name": "Quit", "components": [{"type": "RectTransform", "anchoredPosition": [0, -100], "sizeDelta": [200, 50]},
       {"type": "Image"}, {"type": "Button"}]}
  ]},
  {"id": 7, "name": "EventSystem", "components": [{"type": "EventSystem"}]}
]})";

// Focus frames are the outline items of the draw list. Copies are returned, because the list is
// filled again in the next frame.
std::vector<DrawItem> Frames() {
    std::vector<DrawItem> out;
    for (const DrawItem& it : DrawList::UI().items())
        if (it.kind == DrawItem::Kind::OutlineRect) out.push_back(it);
    return out;
}
}  // namespace

TEST(UISelection, KeysWalkInScreenOrderFromNothingSelected) {
    ScreenSize screen(800, 600);
    TestGame game;
    game.LoadSceneText(kColumnAndBar).Step();
    // This scene's event system names no first selection, so the walk begins with nothing
    // selected.
    ASSERT_EQ(Selected(), "");
    struct Case {
        const char* key;
        const char* expect;
    } walk[] = {
        {"DownArrow", "Play"},  // the first press takes the top button, not the first listed
        {"DownArrow", "Settings"}, {"DownArrow", "Quit"},
        {"DownArrow", "Yes"},                            // the row below, nearest first
        {"RightArrow", "No"},      {"UpArrow", "Quit"},  // the row just above, not a farther one more in line
        {"UpArrow", "Settings"},
    };
    // The steps share one game and build on each other, so each expectation holds only from the
    // place the step before it reached. From Quit, Yes is 200 units to the side and No 320, hence
    // Yes. Up from No goes to Quit, 100 units higher, and not to Settings or Play above it.
    for (const Case& c : walk) {
        game.Tap(c.key);
        game.Step(2);
        EXPECT_EQ(Selected(), c.expect) << c.key;
    }
}

TEST(UISelection, OneFocusFrameOnTheSelectionNeverOnTheHover) {
    ScreenSize screen(800, 600);
    TestGame game;
    game.LoadSceneText(kColumnAndBar).Step();
    EXPECT_TRUE(Frames().empty()) << "nothing selected, nothing framed";
    game.Tap("DownArrow");
    game.Step(2);
    game.Tap("DownArrow");
    game.Step(2);
    ASSERT_EQ(Selected(), "Settings");
    // Moving the mouse without pressing changes the tint of what lies under it but must leave the
    // selection on Settings.
    SdlEvents::Dispatch(Mouse(SDL_MOUSEMOTION, 400, 175));  // over Play
    game.Step(2);
    auto* play = game.Object("Play")->GetComponent<Image>();
    EXPECT_EQ(play->tint, (Color{1, 1, 0, 1})) << "the hover tints";
    std::vector<DrawItem> frames = Frames();
    ASSERT_EQ(frames.size(), 1u);
    // Around Settings (300..500 by 275..325 from the top left), outside its edge.
    EXPECT_LT(frames[0].x, 300);
    EXPECT_GT(frames[0].x + frames[0].w, 500);
    EXPECT_LT(frames[0].y, 275);
    EXPECT_GT(frames[0].y + frames[0].h, 325);
    EXPECT_GT(frames[0].y, 200) << "not around Play";
    // A click moves the one focus to what it pressed.
    Click(game, 400, 400);  // Quit
    EXPECT_EQ(Selected(), "Quit");
    frames = Frames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_LT(frames[0].y, 375);
    EXPECT_GT(frames[0].y + frames[0].h, 425);
}

namespace {
// A click handler that changes the interface in one of several ways, chosen by the test.
class Remodel : public Behaviour {
public:
    // Set by a test to a function that captures its local game, and so set back to nullptr before
    // that game ends. Static, so the test need not look for the component.
    static inline std::function<void()> change;
    // An empty function is allowed: a click while no change is set does nothing.
    void Change() {
        if (change) change();
    }
    static void Reflect(Fields<Remodel>& f) { f.Method("Change", &Remodel::Change); }
};
REGISTER_COMPONENT(Remodel);

// A button; a hidden panel with its own button over the same spot; a faded veil; a second canvas below.
const char* kRemodel = R"({"objects": [
  {"id": 1, "name": "Log", "components": [{"type": "ClickLog"}, {"type": "Remodel"}]},
  {"id": 2, "name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 1}], "children": [
    {"id": 3, "name": "Open", "components": [{"type": "RectTransform", "sizeDelta": [200, 50]},
       {"type": "Image"}, {"type": "Button", "onClick": [{"target": 1, "method": "Change"}]}]},
    {"id": 4, "name": "Panel", "active": false, "components": [{"type": "RectTransform", "sizeDelta": [300, 200]},
       {"type": "Image", "color": [0, 0, 1, 1]}], "children": [
      {"id": 5, "name": "Close", "components": [{"type": "RectTransform", "sizeDelta": [100, 40]},
         {"type": "Image"}, {"type": "Button", "onClick": [{"target": 1, "method": "Clicked", "argument": "close"}]}]}]},
    {"id": 6, "name": "Veil", "components": [{"type": "RectTransform", "anchoredPosition": [300, 200], "sizeDelta": [100, 100]},
       {"type": "CanvasGroup", "alpha": 0.5, "blocksRaycasts": false}], "children": [
      {"id": 7, "name": "Tint", "components": [{"type": "RectTransform"}, {"type": "Image", "color": [1, 0, 0, 1]}]}]}]},
  {"id": 8, "name": "Below", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
    {"id": 9, "name": "Ground", "components": [{"type": "RectTransform", "anchoredPosition": [-300, 0], "sizeDelta": [50, 50]},
       {"type": "Image", "color": [0, 1, 0, 1]}]}]}
]})";

// Turns the draw list into text, one line an item in drawing order, so two frames can be compared
// as strings and a failure prints them readably. It holds kind, place, size, alpha, red, green and
// text; a change has to show in one of these, or in the order, to be noticed.
std::string Describe(std::span<const DrawItem> items) {
    std::string out;
    for (const DrawItem& it : items)
        out += std::to_string(int(it.kind)) + " " + std::to_string(it.x) + "," + std::to_string(it.y) + " " +
               std::to_string(it.w) + "x" + std::to_string(it.h) + " a" + std::to_string(it.color.a) + " r" +
               std::to_string(it.color.r) + " g" + std::to_string(it.color.g) + " " + it.text + "\n";
    return out;
}
}  // namespace

// The interface is collected once a frame, before clicks are handled; what a click handler changes must
// still be drawn in that same frame, exactly as a fresh look at the interface draws it, and clicked in the
// next.
TEST(UIDraw, AClickHandlersChangesAreDrawnInTheSameFrame) {
    // Each case is one way of changing the scene from inside a click. A new way for the interface
    // to change while it is shown belongs in this table.
    struct Case {
        const char* what;
        std::function<void(TestGame&)> change;
    } cases[] = {
        {"a panel shown", [](TestGame& g) { g.Object("Panel")->SetActive(true); }},
        {"a panel hidden", [](TestGame& g) { g.Object("Veil")->SetActive(false); }},
        {"a group's alpha", [](TestGame& g) { g.Object("Veil")->GetComponent<CanvasGroup>()->alpha = 1; }},
        {"a group turned off",
         [](TestGame& g) { g.Object("Veil")->GetComponent<CanvasGroup>()->SetEnabled(false); }},
        {"a canvas's order",
         [](TestGame& g) { g.Object("Below")->GetComponent<Canvas>()->sortingOrder = 2; }},
        {"a canvas turned off",
         [](TestGame& g) { g.Object("Below")->GetComponent<Canvas>()->SetEnabled(false); }},
        {"a rect moved",
         [](TestGame& g) {
             static_cast<RectTransform*>(g.Object("Veil")->transform())->anchoredPosition = {-100, -100};
         }},
        {"a rect resized",
         [](TestGame& g) {
             static_cast<RectTransform*>(g.Object("Open")->transform())->sizeDelta = {20, 20};
         }},
        {"a child's scale",
         [](TestGame& g) {
             g.Object("Tint")->transform()->SetLocalScale({2, 2, 1});
         }},
        {"a graphic added", [](TestGame& g) { g.Object("Veil")->AddComponent<Image>(); }},
        {"an object moved to the other canvas",
         [](TestGame& g) {
             g.Object("Veil")->transform()->SetParent(g.Object("Below")->transform(), false);
         }},
        {"the screen resized",
         [](TestGame&) {
             Device::SetScreenSize({1024, 768});
         }},
    };
    for (const auto& c : cases) {
        // Inside the loop, so every case starts at 800 by 600, even after one that resizes the
        // screen.
        ScreenSize screen(800, 600);
        ClickLog::calls.clear();
        TestGame game;
        game.LoadSceneText(kRemodel).Step();
        Remodel::change = [&] { c.change(game); };
        SdlEvents::Dispatch(Mouse(SDL_MOUSEMOTION, 400, 300));
        SdlEvents::Dispatch(Mouse(SDL_MOUSEBUTTONDOWN, 400, 300));
        game.Step();
        // Taken after the press and before the release, as the click, and with it the change,
        // comes on release.
        const std::string before = Describe(DrawList::UI().items());
        SdlEvents::Dispatch(Mouse(SDL_MOUSEBUTTONUP, 400, 300));
        game.Step();  // the click: handled after this frame's collect, before its drawing
        // The function refers to this round's game and case, so it must not outlive them.
        Remodel::change = nullptr;
        const std::string drawn = Describe(DrawList::UI().items());
        UISystem& ui = *UISystem::Get();
        // Builds the reference by hand: collect the interface anew, empty the list so nothing is
        // added to the items already there, and draw with no time passing. The frame just drawn
        // has to match this line for line.
        ui.Collect();
        DrawList::UI().Clear();
        ui.OnAnimate(0);
        const std::string fresh = Describe(DrawList::UI().items());
        // Guards the test itself. Without it, a change that does nothing visible would make drawn
        // and fresh equal and pass.
        EXPECT_NE(fresh, before) << c.what << ": the change shows";
        EXPECT_EQ(drawn, fresh) << c.what;
    }

    // The panel a click opened takes the next click on its own button.
    ScreenSize screen(800, 600);
    ClickLog::calls.clear();
    TestGame game;
    game.LoadSceneText(kRemodel).Step();
    Remodel::change = [&] { game.Object("Panel")->SetActive(true); };
    // Opens the panel over the very button that was clicked. Close, 100 by 40 at the same centre,
    // now lies above Open, so the second click at the same point must reach Close.
    Click(game, 400, 300);
    Remodel::change = nullptr;
    Click(game, 400, 300);
    EXPECT_EQ(ClickLog::calls, (std::vector<std::string>{"Clicked close"}));
}

namespace {
// Changes the interface from a routine, which runs after the frame's collect.
class LateFade : public Behaviour {
public:
    // The two references are filled in by the test, since the component is added at run time and
    // not read from the scene.
    Ref<CanvasGroup> group;
    Ref<GameObject> panel;
    static void Reflect(Fields<LateFade>& f) {
        f("group", &LateFade::group);
        f("panel", &LateFade::panel);
    }

protected:
    void Start() override { StartCoroutine(Fade()); }

private:
    Routine Fade() {
        // Waits out the frame in which Start ran, so the changes below come in the following
        // frame, at the time when routines are resumed.
        co_await NextFrame();
        group->alpha = 0.25f;
        panel->SetActive(true);
    }
};
REGISTER_COMPONENT(LateFade);
}  // namespace

TEST(UIDraw, ARoutinesChangesAreDrawnInTheSameFrame) {
    ScreenSize screen(800, 600);
    TestGame game;
    game.LoadSceneText(kRemodel);
    // Added before the first frame, so Start runs within the first Step and the routine makes its
    // changes in the second.
    auto* fade = game.Object("Log")->AddComponent<LateFade>();
    fade->group = game.Object("Veil")->GetComponent<CanvasGroup>();
    fade->panel = game.Object("Panel");
    game.Step();
    // The number is copied here, because the list itself is refilled by the next step.
    size_t shownBefore = DrawList::UI().items().size();
    game.Step();
    const auto& items = DrawList::UI().items();
    EXPECT_EQ(items.size(), shownBefore + 2) << "the panel and its button";
    bool faded = false;
    // Looks for the pure red Tint, whose alpha of 1 times the group's new 0.25 gives 0.25. Still
    // at 0.5, the group's alpha from the scene, it would mean the fade was drawn a frame late.
    for (const DrawItem& it : items)
        faded = faded || (it.color.r == 1 && it.color.g == 0 && std::fabs(it.color.a - 0.25f) < 1e-5f);
    EXPECT_TRUE(faded) << Describe(items);
}

// What the interface remembers about an element's surroundings (the groups above a button, its own graphic,
// whether a canvas has one above it) follows the scene as it changes while shown.
TEST(UIDraw, GroupsParentsAndCanvasesChangedWhileShownTakeEffect) {
    ScreenSize screen(800, 600);
    ClickLog::calls.clear();
    TestGame game;
    game.LoadSceneText(R"({"objects": [
      {"id": 1, "name": "Log", "components": [{"type": "ClickLog"}]},
      {"id": 2, "name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
        {"id": 3, "name": "Panel", "components": [{"type": "RectTransform", "sizeDelta": [400, 300]}], "children": [
          {"id": 4, "name": "Play", "components": [{"type": "RectTransform", "sizeDelta": [200, 50]},
             {"type": "Button", "colors": {"disabledColor": [0, 0, 1, 1], "highlightedColor": [1, 1, 1, 1],
                         "selectedColor": [1, 1, 1, 1], "pressedColor": [1, 1, 1, 1]},
              "onClick": [{"target": 1, "method": "Clicked", "argument": "play"}]}]}]},
        {"id": 5, "name": "Locked", "components": [{"type": "RectTransform"},
           {"type": "CanvasGroup", "interactable": false}]}]},
      {"id": 8, "name": "Holder", "children": [
        {"id": 6, "name": "Inner", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
          {"id": 7, "name": "Badge", "components": [{"type": "RectTransform", "anchoredPosition": [300, 250],
             "sizeDelta": [20, 20]}, {"type": "Image", "color": [0, 1, 0, 1]}]}]}]}
    ]})");
    game.Step();
    GameObject* play = game.Object("Play");
    // Counts the items of Badge's pure green, which nothing else in this scene has. 0 would mean
    // its canvas was lost, 2 that it was drawn both alone and as part of another.
    auto badges = [] {
        int n = 0;
        for (const DrawItem& it : DrawList::UI().items()) n += it.color == Color{0, 1, 0, 1};
        return n;
    };
    EXPECT_EQ(badges(), 1);

    // The button was shown for a frame without a graphic of its own, so an answer of "none"
    // remembered from then must be given up. All its colours but the disabled one are white, so
    // hover and selection cannot disturb the tint checks.
    auto* image = play->AddComponent<Image>();
    game.Step();
    EXPECT_EQ(image->tint, Color::white()) << "a graphic added later takes the button's colours";

    auto* group = game.Object("Panel")->AddComponent<CanvasGroup>();
    // Set on the parent, two steps away from the image it tints: the button has to notice a group
    // above it that did not exist when it was first shown.
    group->interactable = false;
    game.Step();
    EXPECT_EQ(image->tint, (Color{0, 0, 1, 1})) << "a group added above disables it";
    Click(game, 400, 300);
    EXPECT_TRUE(ClickLog::calls.empty());

    group->interactable = true;
    game.Step();
    EXPECT_EQ(image->tint, Color::white());
    // Here no group is added or altered; the button itself moves. What it knew about the groups
    // above it must be looked up again for the new parent.
    play->transform()->SetParent(game.Object("Locked")->transform(), false);
    game.Step();
    EXPECT_EQ(image->tint, (Color{0, 0, 1, 1})) << "moved under a locked group";
    play->transform()->SetParent(game.Object("Panel")->transform(), false);
    game.Step();
    // The single "Clicked play" in the log belongs to this click. The earlier one, at the same
    // point, met a disabled button and left nothing.
    Click(game, 400, 300);
    EXPECT_EQ(ClickLog::calls, (std::vector<std::string>{"Clicked play"})) << "and back out of it";

    // A canvas whose holder moves into another canvas becomes part of it, and stands alone again when taken
    // back out: drawn once all along.
    Transform* holder = game.Object("Holder")->transform();
    // The moved object, Holder, has no canvas itself; the canvas is on its child Inner. So a
    // change of parent further up must also reach the canvases below it.
    holder->SetParent(game.Object("Canvas")->transform(), false);
    game.Step();
    EXPECT_EQ(badges(), 1) << "moved into a canvas";
    holder->SetParent(nullptr, false);
    game.Step();
    EXPECT_EQ(badges(), 1) << "taken back out";
}
