/*
 * Chooses one string among a text's versions; GetTranslate loads the stored settings on every
 * call, while ForCode depends on its arguments alone.
 */
#include "services/language/DrommSystem.h"

#include "services/language/LangSource.h"
#include "services/settings/SettingsPackage.h"

std::string DrommSystem::GetTranslate(const std::vector<std::string>& Translates, const std::string& Rus,
                                      const std::string& Eng) {
    return ForCode(SettingsPackage::Load().StrLang, Translates, Rus, Eng);
}

std::string DrommSystem::ForCode(const std::string& code, const std::vector<std::string>& Translates,
                                 const std::string& Rus, const std::string& Eng) {
    if (code.empty() || code == "ru") return Rus;
    if (code == "en") return Eng;
    int slot = LangSource::SlotOf(code);
    // With 13 translations "pt" gives slot 11, while an unlisted "xx" lands on slot 0; with an
    // empty array both get Eng.
    if (slot < 0) slot = 0;
    if (size_t(slot) >= Translates.size()) return Eng;
    return Translates[size_t(slot)];
}
