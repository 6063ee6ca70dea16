/*
 * Guards the input set-up of the shipped scenes against drifting apart. One test loads each scene
 * and compares its bindings, for both hands, with the defaults that UIInputManager gives; another
 * searches the raw scene files for the shared template; the last plays the hero level with a pad
 * in each layout. The first two walk the data/scenes folder, so a new scene file is covered
 * without a change here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TestGame.h"
#include "platform/storage/Prefs.h"
#include "services/input/KeyCodeID.h"
#include "services/input/UIInputManager.h"
#include "services/input/UIfliper.h"

namespace {
// Each layout must bind all of these. An action missing from this list would go unchecked.
const KeyCodeID kActions[] = {KeyCodeID::Jump,    KeyCodeID::RunLeft, KeyCodeID::RunRight,
                              KeyCodeID::Spell01, KeyCodeID::Spell02, KeyCodeID::Spell03,
                              KeyCodeID::Spell04, KeyCodeID::Menu,    KeyCodeID::Baggage};

void ExpectSharedDefaults(const std::vector<UIInputManager::InputTrigger>& layout, const std::string& where) {
    for (KeyCodeID id : kActions) {
        const UIInputManager::InputTrigger* found = nullptr;
        for (const auto& t : layout)
            if (t.keycodeID == id) found = &t;
        // A failed ASSERT leaves only this helper, before the null pointer is read below; the
        // calling test goes on to the next layout or scene.
        ASSERT_NE(found, nullptr) << where << ": no binding for action " << int(id);
        EXPECT_EQ(found->defaultKeypad, UIInputManager::DefaultKeyboard(id))
            << where << " action " << int(id);
        EXPECT_EQ(found->defaultGamepad, UIInputManager::DefaultGamepad(id))
            << where << " action " << int(id);
    }
}
}  // namespace

// The binding screen shows the shared defaults; a level that binds otherwise would answer other buttons.
TEST(InputLevels, EverySceneWithInputBindsTheSharedDefaultsInBothLayouts) {
    int withInput = 0;
    for (const auto& entry : std::filesystem::directory_iterator(TestGame::RepoPath("data/scenes"))) {
        const std::string name = entry.path().stem().string();
        // Only scene files are loaded by name; the index and files of other types are passed over.
        if (entry.path().extension() != ".json" || name == "index") continue;
        TestGame game;
        game.LoadScene(name);
        auto* manager = game.Find<UIInputManager>();
        // A scene without an input manager is allowed, which is why the scenes that have one are
        // counted.
        if (!manager) continue;
        ++withInput;
        ExpectSharedDefaults(manager->inputs, name + " right-hand");
        ExpectSharedDefaults(manager->inputsLeft, name + " left-hand");
        EXPECT_TRUE(manager->uifliper) << name << " has no left/right layout switch";
    }
    // Without this minimum the test would pass having compared nothing, for example if no scene
    // had a manager any more.
    EXPECT_GE(withInput, 2) << "hero_test and input_test bind input";
}

// One template holds the level input set-up, so no level can drift from it.
TEST(InputLevels, LevelScenesTakeTheirInputFromTheOneTemplate) {
    for (const auto& entry : std::filesystem::directory_iterator(TestGame::RepoPath("data/scenes"))) {
        // The file is read as text because the question is where the set-up is written: a loaded
        // scene has its manager whether the template or the scene itself supplied it.
        std::ifstream in(entry.path());
        std::string text((std::istreambuf_iterator<char>(in)), {});
        if (text.find("\"UIPauseManager\"") == std::string::npos) continue;  // a level has a pause window
        EXPECT_NE(text.find("\"templates/input/InputSetup\""), std::string::npos) << entry.path().filename();
        EXPECT_EQ(text.find("\"UIInputManager\""), std::string::npos)
            << entry.path().filename() << " binds input of its own";
    }
}

TEST(InputLevels, GamepadJumpsInTheHeroLevelInEitherLayout) {
    for (int side : {0, 1}) {
        TestGame game;
        // The side is stored before the scene loads, because the layout is chosen at the start: 0
        // is right-handed, 1 left-handed.
        Prefs::SetInt("ScreenDirectionSaveKey", side);
        game.LoadScene("hero_test");
        game.Step(2);
        ASSERT_TRUE(game.Find<UIfliper>());
        EXPECT_EQ(game.Find<UIfliper>()->currSide, side);
        game.Press("JoystickButton0").Step();
        EXPECT_TRUE(UIInputManager::GetKeyDown(KeyCodeID::Jump)) << "side " << side;
        // Jump is let go in the same step that presses Menu, so the second check does not depend
        // on the first button being held.
        game.Release("JoystickButton0").Press("JoystickButton7").Step();
        EXPECT_TRUE(UIInputManager::GetKeyDown(KeyCodeID::Menu)) << "side " << side;
    }
}
