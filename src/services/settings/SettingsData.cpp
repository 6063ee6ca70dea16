/*
 * Turns language codes and stored resolution numbers into usable indexes, falling back to 0.
 */
#include "services/settings/SettingsData.h"

int SettingsData::LangIdForCode(const std::string& code) { return code == "ru" ? 1 : 0; }

int SettingsData::ResolutionIndex(std::size_t count) const {
    // An empty list also gives 0, so callers must check for one before indexing.
    if (resolutionID < 0 || std::size_t(resolutionID) >= count) return 0;
    return resolutionID;
}
