#pragma once
#include <optional>

#include "services/settings/SettingsData.h"

// The only reader and writer of the settings keys as a group. No cache: every user loads when it needs a
// value.
class SettingsPackage {
public:
    static SettingsData Load();
    static void Save(const SettingsData& data);
    static void Save(const SettingsData* data);  // nothing without a record
};
