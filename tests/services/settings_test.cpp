/*
 * Drives the settings through the preference store and through small scenes, and checks where each
 * value ends up. SettingsPackage turns the stored keys into a SettingsData record and back,
 * filling in defaults when the first-run mark is absent. SettingManager's static getters and
 * setters answer from a holder in the scene, the menu or the settings panel, and stay neutral
 * without one. The tests pin down when a change is live and when it is stored: the panel's slider
 * and toggle wait for Apply, while a language id set through a holder is stored at once.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "TestGame.h"
#include "platform/services/Device.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "services/settings/MenuSettings.h"
#include "services/settings/SettingManager.h"
#include "services/settings/SettingsPackage.h"
#include "services/sound/TotalSound.h"

namespace {
// Closes the store and opens it again from the same folder, so the next read sees only what
// reached the disk, as after a restart.
void Reopen(const TestGame& game) {
    Prefs::Close();
    Prefs::Open(game.saveDir());
}
}  // namespace

TEST(SettingsStore, FirstReadWritesDefaultsOnceAndLaterReadsTheStore) {
    TestGame game;
    SettingsData first = SettingsPackage::Load();
    EXPECT_TRUE(first.fullscreen);
    EXPECT_EQ(first.musicVolume, 1.f);
    EXPECT_EQ(first.volVolume, 1.f);
    EXPECT_EQ(first.resolutionID, 0);
    EXPECT_EQ(first.lang, 0);
    EXPECT_EQ(first.StrLang, "ru");
    EXPECT_EQ(Prefs::GetInt("firstLoad"), 100);
    EXPECT_EQ(Prefs::GetInt("fullscreen"), 1);
    EXPECT_EQ(Prefs::GetFloat("musicVolume"), 1.f);
    EXPECT_EQ(Prefs::GetFloat("volVolume"), 1.f);
    // The fallback of -1 keeps a key that was never written from passing for a stored 0.
    EXPECT_EQ(Prefs::GetInt("gameLang", -1), 0);
    EXPECT_EQ(Prefs::GetInt("resolutionID", -1), 0);
    EXPECT_EQ(Prefs::GetString("gameLangStr"), "ru");

    // These writes go past SettingsPackage, so the second Load can return 0.25 and "fr" only by
    // reading the store, not by repeating an earlier record.
    Prefs::SetFloat("musicVolume", 0.25f);
    Prefs::SetString("gameLangStr", "fr");
    SettingsData second = SettingsPackage::Load();
    EXPECT_EQ(second.musicVolume, 0.25f) << "the stored value, not a default";
    EXPECT_EQ(second.StrLang, "fr");
    EXPECT_EQ(Prefs::GetInt("firstLoad"), 100);

    // This removes the "firstLoad" mark along with the values, which sends the next Load down the
    // first-run path again.
    Prefs::DeleteAll();
    SettingsData wiped = SettingsPackage::Load();
    EXPECT_EQ(wiped.musicVolume, 1.f) << "a wiped store gets the defaults again";
    EXPECT_EQ(Prefs::GetString("gameLangStr"), "ru");
}

// Each row gives raw stored values and the record Load must make of them. Volumes are held within
// 0 to 1, so 7 becomes 1 and -2 becomes 0; full screen is on for values above 0; a negative
// resolution becomes 0.
TEST(SettingsStore, StoredValuesAsRead) {
    struct Case {
        const char* what;
        int fullscreen;
        float music, sound;
        int resolution;
        bool expectFull;
        float expectMusic, expectSound;
        int expectResolution;
    } cases[] = {
        {"2 is on", 2, 0.5f, 0.3f, 3, true, 0.5f, 0.3f, 3},
        {"0 is off", 0, 0, 1, 0, false, 0, 1, 0},
        {"negative is off", -1, 0.1f, 0.2f, 1, false, 0.1f, 0.2f, 1},
        {"loud store clamped", 1, 7.f, -2.f, 0, true, 1.f, 0.f, 0},
        {"negative resolution is the first", 1, 1, 1, -4, true, 1, 1, 0},
    };
    for (const auto& c : cases) {
        TestGame game;
        // The mark must be set by hand, or Load would treat this as a first run and bring in
        // defaults instead of the row's values.
        Prefs::SetInt("firstLoad", 100);
        Prefs::SetInt("fullscreen", c.fullscreen);
        Prefs::SetFloat("musicVolume", c.music);
        Prefs::SetFloat("volVolume", c.sound);
        Prefs::SetInt("resolutionID", c.resolution);
        SettingsData d = SettingsPackage::Load();
        EXPECT_EQ(d.fullscreen, c.expectFull) << c.what;
        EXPECT_EQ(d.musicVolume, c.expectMusic) << c.what;
        EXPECT_EQ(d.volVolume, c.expectSound) << c.what;
        EXPECT_EQ(d.resolutionID, c.expectResolution) << c.what;
    }

    // Here the mark is the only key. Volumes and full screen then read as 0 and off, unlike the
    // first run's 1 and on, while the language code still falls back to "ru".
    TestGame game;
    Prefs::SetInt("firstLoad", 100);
    SettingsData missing = SettingsPackage::Load();
    EXPECT_EQ(missing.musicVolume, 0.f) << "a missing volume after the first run reads 0";
    EXPECT_EQ(missing.StrLang, "ru");
    EXPECT_FALSE(missing.fullscreen);

    // The argument is the length of the resolution list: index 5 does not fit in 3 entries and
    // gives 0, but is the last valid index of 6.
    SettingsData r;
    r.resolutionID = 5;
    EXPECT_EQ(r.ResolutionIndex(3), 0) << "outside the list: the first entry";
    EXPECT_EQ(r.ResolutionIndex(6), 5);
}

TEST(SettingsStore, SavedRecordSurvivesARestart) {
    TestGame game;
    SettingsData d = SettingsPackage::Load();
    d.fullscreen = false;
    d.resolutionID = 2;
    d.musicVolume = 0.4f;
    d.volVolume = 0.6f;
    d.lang = 1;
    d.StrLang = "de";
    SettingsPackage::Save(d);
    SettingsPackage::Save(nullptr);  // no record: nothing happens
    Reopen(game);
    SettingsData back = SettingsPackage::Load();
    EXPECT_FALSE(back.fullscreen);
    EXPECT_EQ(back.resolutionID, 2);
    EXPECT_EQ(back.musicVolume, 0.4f);
    EXPECT_EQ(back.volVolume, 0.6f);
    EXPECT_EQ(back.lang, 1);
    EXPECT_EQ(back.StrLang, "de");
}

// The file's presence serves as the write detector: once it is deleted, a flush by one of the 100
// loads would bring it back. The changed volume at the end shows that a real save does recreate
// it.
TEST(SettingsStore, RepeatedReadsDoNotRewriteTheFile) {
    TestGame game;
    SettingsPackage::Load();
    auto file = Prefs::FilePath();
    ASSERT_TRUE(std::filesystem::exists(file)) << "the first read is flushed";
    std::filesystem::remove(file);
    for (int i = 0; i < 100; ++i) SettingsPackage::Load();
    EXPECT_FALSE(std::filesystem::exists(file)) << "nothing changed, nothing written";
    SettingsData d = SettingsPackage::Load();
    d.volVolume = 0.5f;
    SettingsPackage::Save(d);
    EXPECT_TRUE(std::filesystem::exists(file));
}

// The stored id 1 and volume 0.7 differ from the neutral answers, so the getters' zeros cannot
// have come from the store. The setters must leave the store as it was too.
TEST(SettingsFacades, WithoutAnyHolderEverythingIsNeutral) {
    TestGame game;
    SettingsData d = SettingsPackage::Load();
    d.lang = 1;
    d.musicVolume = 0.7f;
    SettingsPackage::Save(d);
    EXPECT_FALSE(SettingManager::IsStarted());
    EXPECT_EQ(SettingManager::GetLangID(), 0);
    EXPECT_EQ(SettingManager::GetMusicVolume(), 0.f);
    EXPECT_EQ(SettingManager::GetSoundVolume(), 0.f);
    EXPECT_EQ(SettingManager::GetLangKey(), "");
    SettingManager::SetLangID(5);
    EXPECT_EQ(Prefs::GetInt("gameLang"), 1) << "nothing stored";
    SettingManager::SetLangKey("fr");
    EXPECT_EQ(Prefs::GetString("gameLangStr"), "ru");
}

TEST(SettingsFacades, MenuHolderFollowsItsSliderButKeepsTheStartSound) {
    TestGame game;
    SettingsData d = SettingsPackage::Load();
    d.musicVolume = 0.3f;
    d.volVolume = 0.8f;
    d.lang = 1;
    // Saved before the scene is loaded, because the holder takes its values from the store when it
    // starts.
    SettingsPackage::Save(d);
    game.LoadSceneText(R"({"objects": [
      {"id": 1, "name": "Menu", "components": [{"type": "MenuSettings", "volSlider": 2}]},
      {"id": 2, "name": "Music Slider", "components": [{"type": "Slider"}]}]})");
    game.Step();
    auto* slider = game.Object("Music Slider")->GetComponent<Slider>();
    EXPECT_EQ(slider->value(), 0.3f) << "the slider shows the stored music volume";
    EXPECT_EQ(SettingManager::GetMusicVolume(), 0.3f);
    slider->SetValue(0.9f);
    EXPECT_EQ(SettingManager::GetMusicVolume(), 0.9f) << "follows the drag";
    Prefs::SetFloat("volVolume", 0.1f);
    EXPECT_EQ(SettingManager::GetSoundVolume(), 0.8f) << "the value read at the holder's start";
    EXPECT_EQ(SettingManager::GetLangID(), 1);
    SettingManager::SetLangID(0);
    EXPECT_EQ(Prefs::GetInt("gameLang", -1), 0);
    // The slider stands at 0.9 by now, so finding 0.3 in the store shows that the slider's value
    // was not saved.
    game.Find<MenuSettings>()->CallMethod("SaveSettings");
    EXPECT_EQ(Prefs::GetFloat("musicVolume"), 0.3f) << "the menu slider writes nothing";
}

TEST(SettingsFacades, PanelSlidersAreLiveAndApplyStoresThem) {
    TestGame game;
    Device::Reset();
    int fullScreenCalls = 0;
    Device::SetScreenListener([&](Device::ScreenSetting s) {
        if (s == Device::ScreenSetting::FullScreen) ++fullScreenCalls;
    });
    game.LoadScene("settings_test");
    game.Step();
    auto* panel = game.Find<SettingManager>();
    auto* toggle = game.Object("Fullscreen Toggle")->GetComponent<Toggle>();
    auto* music = game.Object("Music Slider")->GetComponent<Slider>();
    auto* apply = game.Object("Apply Button")->GetComponent<Button>();
    ASSERT_TRUE(SettingManager::IsStarted());
    EXPECT_TRUE(toggle->isOn()) << "the first run's full screen";
    EXPECT_EQ(music->value(), 1.f);
    music->SetValue(0.2f);
    EXPECT_EQ(SettingManager::GetMusicVolume(), 0.2f) << "live while dragged";
    EXPECT_EQ(Prefs::GetFloat("musicVolume"), 1.f) << "stored only at apply";

    toggle->SetIsOn(false);
    EXPECT_FALSE(Device::FullScreen()) << "the display follows the toggle at once";
    EXPECT_EQ(fullScreenCalls, 1);
    EXPECT_EQ(Prefs::GetInt("fullscreen"), 1) << "stored only at apply";

    // Unlike the slider and the toggle, the language id reaches the store without Apply.
    SettingManager::SetLangID(1);
    EXPECT_EQ(Prefs::GetInt("gameLang"), 1);
    Prefs::SetString("gameLangStr", "it");  // changed elsewhere meanwhile
    // The panel started while the code was "ru". If Apply wrote back everything it read then, "it"
    // would be lost.
    apply->Press();
    EXPECT_EQ(Prefs::GetInt("gameLang"), 1) << "apply keeps the id";
    EXPECT_EQ(Prefs::GetString("gameLangStr"), "it") << "apply keeps a code stored elsewhere";
    EXPECT_EQ(Prefs::GetFloat("musicVolume"), 0.2f);
    EXPECT_EQ(Prefs::GetInt("fullscreen"), 0);
    EXPECT_EQ(SettingManager::GetLangKey(), "it");

    panel->Start();  // a checkpoint runs the panel's start again
    panel->Start();
    EXPECT_EQ(music->value(), 0.2f) << "re-read from the store";
    // Counting starts afresh after three starts in all; a listener added at each one would report
    // three calls for this single change.
    fullScreenCalls = 0;
    toggle->SetIsOn(true);
    EXPECT_EQ(fullScreenCalls, 1) << "listeners are connected once, however often start runs";

    Reopen(game);
    EXPECT_EQ(SettingsPackage::Load().musicVolume, 0.2f) << "survives a restart";
    // The listener refers to the local counter, so it is removed before the counter goes out of
    // scope.
    Device::SetScreenListener(nullptr);
    Device::Reset();
}

TEST(SettingsFacades, MenuSliderDrivesTheMusicAtOnce) {
    TestGame game;
    game.LoadSceneText(R"({"objects": [
      {"name": "Sound", "components": [{"type": "TotalSound"}]},
      {"id": 1, "name": "Menu", "components": [{"type": "MenuSettings", "volSlider": 2}]},
      {"id": 2, "name": "Music Slider", "components": [{"type": "Slider"}]}]})");
    game.Step();
    ASSERT_TRUE(TotalSound::sound);
    // No Step follows the drag, so the new volume has to reach TotalSound within SetValue itself,
    // without waiting for a frame or for Apply.
    game.Object("Music Slider")->GetComponent<Slider>()->SetValue(0.4f);
    EXPECT_EQ(TotalSound::sound->vm, 0.4f);
}
