/*
 * Changes the game's language and brings the scene up to date. A change is stored first and
 * Refresh comes last, because the flag and the labels take no argument from here but read the
 * stored settings again. The static SetGameLang calls reach the scene's instance through manager,
 * which Awake sets.
 */
#include "services/language/UILanguageManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "services/language/DrommFlagSystem.h"
#include "services/language/UILanguageHandler.h"
#include "services/settings/SettingManager.h"
#include "services/settings/SettingsPackage.h"

Ref<UILanguageManager> UILanguageManager::manager;

void UILanguageManager::Reflect(Fields<UILanguageManager>& f) {
    f("engButton", &UILanguageManager::engButton);
    f("rusButton", &UILanguageManager::rusButton);
    f("lang", &UILanguageManager::lang);
    // The language menu's buttons pass a code.
    f.Method("SetLang",
             static_cast<void (UILanguageManager::*)(const std::string&)>(&UILanguageManager::SetLang));
    f.Method("Refresh", &UILanguageManager::Refresh);
}
REGISTER_COMPONENT(UILanguageManager);

// The latest manager to wake takes over, so after a scene change the static calls go to the new
// scene's instance.
void UILanguageManager::Awake() { manager = this; }

void UILanguageManager::OnEnable() { ShowStoredFlag(); }

void UILanguageManager::Start() { ShowStoredFlag(); }

void UILanguageManager::ShowStoredFlag() {
    // Updates one flag button at most; a scene without one is fine.
    if (auto* flag = FindObjectOfType<DrommFlagSystem>())
        flag->setVisualLang(SettingsPackage::Load().StrLang);
}

// Before a manager has woken the request is dropped: nothing is stored and no label changes.
void UILanguageManager::SetGameLang(int value) {
    if (!manager) return;
    manager->SetLang(value);
}

void UILanguageManager::SetLang(int value) {
    SettingManager::SetLangID(value);
    lang = value;
    Refresh();
}

void UILanguageManager::SetGameLang(const std::string& value) {
    if (!manager) return;
    manager->SetLang(value);
}

void UILanguageManager::SetLang(const std::string& value) {
    SettingManager::SetLangKey(value);
    // The whole record is loaded, changed in two fields and saved, so the other settings survive.
    // Code and id are set together, as readers may use either.
    SettingsData data = SettingsPackage::Load();
    data.StrLang = value;
    data.lang = SettingsData::LangIdForCode(value);
    SettingsPackage::Save(data);
    SettingManager::SetLangID(data.lang);  // a settings panel keeps its own copy of the id
    Refresh();
}

// Stores nothing itself, so it can be called again at no risk to the settings.
void UILanguageManager::Refresh() {
    ShowStoredFlag();
    // Inactive labels catch up when they are enabled.
    for (UILanguageHandler* h : FindObjectsOfType<UILanguageHandler>())
        if (h->isActiveAndEnabled()) h->RefreshText();
}
