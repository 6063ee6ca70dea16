/*
 * Holds the menu's music slider and answers language and volume queries through one static
 * instance, which Awake sets. Start reads the stored record, connects the slider and then moves it
 * to the stored volume. Music volume is read live from the slider, sound volume from the last
 * record loaded, and the language id from the store at each call. Without an instance the static
 * queries return 0 and the setter does nothing.
 */
#include "services/settings/MenuSettings.h"

#include "platform/core/Reflect.h"
#include "platform/ui/Slider.h"
#include "services/language/UILanguageManager.h"
#include "services/settings/SettingsPackage.h"
#include "services/sound/TotalSound.h"

Ref<MenuSettings> MenuSettings::settings;

void MenuSettings::Reflect(Fields<MenuSettings>& f) {
    f("volSlider", &MenuSettings::volSlider);
    f.Method("OnChangeSlider", &MenuSettings::OnChangeSlider);
    f.Method("ApplyMusicVolume", &MenuSettings::ApplyMusicVolume);
    f.Method("SaveSettings", &MenuSettings::SaveSettings);
}
REGISTER_COMPONENT(MenuSettings);

void MenuSettings::Awake() { settings = this; }

void MenuSettings::Start() {
    settingsData = SettingsPackage::Load();
    if (volSlider) {
        Ref<MenuSettings> self(this);
        // The handler holds a Ref and tests it, since the slider may still fire after this object
        // is destroyed.
        volSlider->onValueChanged.AddListener([self](const MessageArg&) {
            if (self) self->OnChangeSlider();
        });
        volSlider->SetValue(settingsData->musicVolume);
    }
    if (UILanguageManager::manager) UILanguageManager::manager->Refresh();
}

bool MenuSettings::IsStarted() { return bool(settings); }

int MenuSettings::GetLangID() {
    if (!settings) return 0;
    return settings->GetLangIDFromData();
}

void MenuSettings::SetLangID(int ID) {
    if (!settings) return;
    settings->SetLangIDForData(ID);
}

float MenuSettings::GetMusicVolume() {
    if (!settings) return 0;
    return settings->GetMusicSliderVolume();
}

float MenuSettings::GetSoundVolume() {
    if (!settings) return 0;
    return settings->GetSoundSliderVolume();
}

void MenuSettings::SetLangIDForData(int ID) {
    // Save writes the whole record, so the id is put into a freshly read one; using the record
    // kept since start could undo newer changes to other settings.
    SettingsData data = SettingsPackage::Load();
    data.lang = ID;
    SettingsPackage::Save(data);
}

int MenuSettings::GetLangIDFromData() const { return SettingsPackage::Load().lang; }

float MenuSettings::volume() const { return volSlider ? volSlider->value() : 0.f; }

float MenuSettings::GetMusicSliderVolume() const { return volume(); }

float MenuSettings::GetSoundSliderVolume() const { return settingsData ? settingsData->volVolume : 0.f; }

// The music follows the drag at once; the sound manager recomputes it from the same slider at its next step.
void MenuSettings::OnChangeSlider() {
    if (!TotalSound::sound) return;
    TotalSound::sound->vm = volume();
}

void MenuSettings::ApplyMusicVolume() { settingsData = SettingsPackage::Load(); }

void MenuSettings::SaveSettings() { settingsData = SettingsPackage::Load(); }
