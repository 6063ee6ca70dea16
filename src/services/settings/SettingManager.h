/*
 * Declares a panel with two layers: static functions that callers use without holding a panel, and
 * instance functions that work on its controls, record and store. The static layer must cope with
 * no panel, and the instance layer with no record yet.
 */
#pragma once
#include <optional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "services/settings/SettingsData.h"

class Toggle;
class Slider;
class Button;
class AudioSource;

// The in-level settings panel, and the static answers for language and live volumes that the game asks.
class SettingManager : public Behaviour {
public:
    std::optional<SettingsData> settingsData;  // none between creation and start
    // Every control may be absent; its uses test the Ref first.
    Ref<Toggle> fullscreenToggle;
    Ref<Slider> musicVolumeSlider;  // 0..1
    Ref<Slider> volVolumeSlider;    // 0..1
    Ref<Button> applyButton;
    Ref<AudioSource> musicSource;

    // Points to the panel that awoke last, and is empty when there is none.
    static Ref<SettingManager> settings;

    static bool IsStarted();
    static int GetLangID();
    static void SetLangID(int ID);
    static std::string GetLangKey();
    static void SetLangKey(const std::string& value);
    static float GetMusicVolume();
    static float GetSoundVolume();

    void LoadSettings();
    void SaveSettings();
    void SetLangIDForData(int ID);
    int GetLangIDFromData() const;
    std::string GetLangKeyFromData() const;
    void SetLangKeyForData(const std::string& value);
    float GetMusicSliderVolume() const;
    float GetSoundSliderVolume() const;
    void OnFullscreenToggle();
    void OnMusicVolumezChange();
    void OnMusicVolumeChange();
    void OnApplyButtonClick();

    static void Reflect(Fields<SettingManager>& f);

    void Awake() override;
    void Start() override;  // a checkpoint runs it again

private:
    // Set by the first Start and never cleared, so the handlers are connected once per panel.
    bool listenersAdded_ = false;
};
