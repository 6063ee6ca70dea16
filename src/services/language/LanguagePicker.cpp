/*
 * Chooses the starting language on the first run and stores it both as a code and as a numeric id.
 * The preference named by LangKey marks the job as done, so later starts leave the stored language
 * alone. CodeForSystemLanguage does the mapping and touches no preferences.
 */
#include "services/language/LanguagePicker.h"

#include <map>

#include "platform/base/Log.h"
#include "platform/core/Reflect.h"
#include "platform/services/Device.h"
#include "platform/storage/Prefs.h"
#include "services/settings/SettingsData.h"

void LanguagePicker::Reflect(Fields<LanguagePicker>& f) { f("LangKey", &LanguagePicker::LangKey); }
REGISTER_COMPONENT(LanguagePicker);

// The whole name is looked up, never a part of it: "ChineseTraditional" gives "zh", while
// "Estonian" is not in the map and gives "en". A new language needs an entry here as well as a
// slot in LangSource, or its speakers start in English.
std::string LanguagePicker::CodeForSystemLanguage(const std::string& systemLanguage) {
    // Only languages the game has texts for; two letters of any other name would pick a stranger's slot
    // (Estonian is not Spanish).
    static const std::map<std::string, std::string> codes = {{"Russian", "ru"},
                                                             {"English", "en"},
                                                             {"French", "fr"},
                                                             {"Vietnamese", "vi"},
                                                             {"Spanish", "es"},
                                                             {"Italian", "it"},
                                                             {"German", "de"},
                                                             {"Hindi", "hi"},
                                                             {"Chinese", "zh"},
                                                             {"ChineseSimplified", "zh"},
                                                             {"ChineseTraditional", "zh"},
                                                             {"Korean", "ko"},
                                                             {"Arabic", "ar"},
                                                             {"Indonesian", "id"},
                                                             {"Portuguese", "pt"},
                                                             {"Bengali", "bn"}};
    auto it = codes.find(systemLanguage);
    return it == codes.end() ? "en" : it->second;
}

void LanguagePicker::Start() {
    // A missing mark reads as 0 and lets the detection run. Changing LangKey has the same effect
    // on existing installs and would overwrite the language the player has chosen since.
    if (Prefs::GetInt(LangKey, 0) == 1) return;
    Prefs::SetInt(LangKey, 1);
    std::string system = Device::SystemLanguage();
    Log::Info("Язык системы:" + system);
    const std::string code = CodeForSystemLanguage(system);
    Prefs::SetString("gameLangStr", code);
    // The id is derived from the code just stored, so the two preferences agree.
    Prefs::SetInt("gameLang", SettingsData::LangIdForCode(code));
    Log::Info("Язык установлен, косяк не тут");
}
