#pragma once
#include <optional>

#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "services/settings/SettingsData.h"

class Slider;

// The menu scene's settings holder with the music slider; the fallback of SettingManager's queries.
class MenuSettings : public Behaviour {
public:
    std::optional<SettingsData> settingsData;  // the record read at start
    Ref<Slider> volSlider;                     // the menu's music slider, 0..1

    static Ref<MenuSettings> settings;

    float volume() const;

    static bool IsStarted();
    static int GetLangID();
    static void SetLangID(int ID);
    static float GetMusicVolume();
    static float GetSoundVolume();

    void SetLangIDForData(int ID);
    int GetLangIDFromData() const;
    float GetMusicSliderVolume() const;
    float GetSoundSliderVolume() const;
    void OnChangeSlider();
    void ApplyMusicVolume();
    void SaveSettings();

    static void Reflect(Fields<MenuSettings>& f);

    void Awake() override;
    void Start() override;
};
