/*
 * Keeps the panel's controls, its own record and the settings store in step. Loading goes from the
 * store to the record and then to the controls; saving reads the store afresh, lays the controls'
 * values over it and writes the result to both record and store. The static functions use the
 * panel once Awake has set it. Without a panel, language id and volume queries go to MenuSettings,
 * but the language key has no such fallback.
 */
#include "services/settings/SettingManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/services/Device.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "services/language/DrommFlagSystem.h"
#include "services/language/UILanguageManager.h"
#include "services/settings/MenuSettings.h"
#include "services/settings/SettingsPackage.h"

Ref<SettingManager> SettingManager::settings;

void SettingManager::Reflect(Fields<SettingManager>& f) {
    f("fullscreenToggle", &SettingManager::fullscreenToggle);
    f("musicVolumeSlider", &SettingManager::musicVolumeSlider);
    f("volVolumeSlider", &SettingManager::volVolumeSlider);
    f("applyButton", &SettingManager::applyButton);
    f("musicSource", &SettingManager::musicSource);
    f.Method("LoadSettings", &SettingManager::LoadSettings);
    f.Method("SaveSettings", &SettingManager::SaveSettings);
    f.Method("OnFullscreenToggle", &SettingManager::OnFullscreenToggle);
    f.Method("OnMusicVolumezChange", &SettingManager::OnMusicVolumezChange);
    f.Method("OnMusicVolumeChange", &SettingManager::OnMusicVolumeChange);
    f.Method("OnApplyButtonClick", &SettingManager::OnApplyButtonClick);
}
REGISTER_COMPONENT(SettingManager);

void SettingManager::Awake() {
    settings = this;
    Log::Info("СИНГЛТОН ВРОДЕ РАБОТАЕТ");
}

void SettingManager::Start() {
    // On the first run the controls are filled before the listeners below exist; on later runs
    // they are set with those listeners attached.
    LoadSettings();
    // Start runs again at every checkpoint; a second connection would run each handler twice per click.
    if (!listenersAdded_) {
        listenersAdded_ = true;
        // Each handler tests this Ref, because a control may outlive the panel.
        Ref<SettingManager> self(this);
        if (fullscreenToggle)
            fullscreenToggle->onValueChanged.AddListener([self](const MessageArg&) {
                if (self) self->OnFullscreenToggle();
            });
        if (applyButton)
            applyButton->onClick.AddListener([self](const MessageArg&) {
                if (self) self->SaveSettings();
            });
    }
    if (UILanguageManager::manager) UILanguageManager::manager->Refresh();
}

bool SettingManager::IsStarted() { return bool(settings); }

int SettingManager::GetLangID() {
    if (!settings) return MenuSettings::GetLangID();
    return settings->GetLangIDFromData();
}

void SettingManager::SetLangID(int ID) {
    if (!settings) return MenuSettings::SetLangID(ID);
    settings->SetLangIDForData(ID);
}

std::string SettingManager::GetLangKey() {
    if (!settings) return "";
    return settings->GetLangKeyFromData();
}

void SettingManager::SetLangKey(const std::string& value) {
    if (!settings) {
        Log::Info("ТУТ СЕТТИНГС НЕ ЗАДАН");
        return;
    }
    if (auto* flag = FindObjectOfType<DrommFlagSystem>()) flag->setVisualLang(value);
    settings->SetLangKeyForData(value);
}

float SettingManager::GetMusicVolume() {
    if (!settings) return MenuSettings::GetMusicVolume();
    return settings->GetMusicSliderVolume();
}

float SettingManager::GetSoundVolume() {
    if (!settings) return MenuSettings::GetSoundVolume();
    return settings->GetSoundSliderVolume();
}

void SettingManager::LoadSettings() {
    settingsData = SettingsPackage::Load();
    SettingsData loaded = *settingsData;  // the controls' listeners may replace the record meanwhile
    if (fullscreenToggle) fullscreenToggle->SetIsOn(loaded.fullscreen);
    if (musicVolumeSlider) musicVolumeSlider->SetValue(loaded.musicVolume);
    if (volVolumeSlider) volVolumeSlider->SetValue(loaded.volVolume);
}

void SettingManager::SaveSettings() {
    // A fresh read keeps a language id or code that another part stored meanwhile.
    SettingsData data = SettingsPackage::Load();
    // A missing control leaves the stored value alone: without a music slider, a stored 0.4 is
    // written back as 0.4, not as 0.
    if (fullscreenToggle) data.fullscreen = fullscreenToggle->isOn();
    if (volVolumeSlider) data.volVolume = volVolumeSlider->value();
    if (musicVolumeSlider) data.musicVolume = musicVolumeSlider->value();
    settingsData = data;
    SettingsPackage::Save(data);
}

void SettingManager::SetLangIDForData(int ID) {
    SettingsData data = SettingsPackage::Load();
    data.lang = ID;
    // Must come before SaveSettings, which starts from the store again and would otherwise bring
    // back the old id. That call also stores whatever the controls show, including a slider moved
    // but not yet applied.
    SettingsPackage::Save(data);
    // GetLangIDFromData prefers this record to the store, so it has to carry the new id as well.
    if (settingsData) settingsData->lang = ID;
    SaveSettings();
}

// Before its start the panel has no record of its own; the store answers instead.
int SettingManager::GetLangIDFromData() const {
    return settingsData ? settingsData->lang : SettingsPackage::Load().lang;
}

std::string SettingManager::GetLangKeyFromData() const {
    return settingsData ? settingsData->StrLang : SettingsPackage::Load().StrLang;
}

void SettingManager::SetLangKeyForData(const std::string&) { SaveSettings(); }

float SettingManager::GetMusicSliderVolume() const {
    // Taken from the slider rather than the record, so a drag counts before it is saved. Without a
    // slider the answer is 0.
    return musicVolumeSlider ? musicVolumeSlider->value() : 0.f;
}

float SettingManager::GetSoundSliderVolume() const {
    return volVolumeSlider ? volVolumeSlider->value() : 0.f;
}

void SettingManager::OnFullscreenToggle() {
    if (!fullscreenToggle) return;
    // The toggle can fire before Start has loaded a record, so one is read here first.
    if (!settingsData) settingsData = SettingsPackage::Load();
    settingsData->fullscreen = fullscreenToggle->isOn();
    // The display mode is requested at once, but the store keeps the old value until SaveSettings
    // runs; a LoadSettings before that puts the toggle back.
    Device::SetFullScreen(settingsData->fullscreen);
}

// Wired from scene data only.
void SettingManager::OnMusicVolumezChange() {
    // Tested together, so the record and the source either both take the slider's value or both
    // stay unchanged.
    if (!musicSource || !settingsData || !volVolumeSlider) return;
    settingsData->volVolume = volVolumeSlider->value();
    musicSource->volume = volVolumeSlider->value();
}

void SettingManager::OnMusicVolumeChange() {}

void SettingManager::OnApplyButtonClick() { SaveSettings(); }
