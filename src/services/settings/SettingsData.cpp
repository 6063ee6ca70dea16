#include "services/settings/SettingsData.h"

int SettingsData::ResolutionIndex(std::size_t count) const {
    if (resolutionID < 0 || std::size_t(resolutionID) >= count) return 0;
    return resolutionID;
}
