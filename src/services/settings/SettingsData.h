#pragma once
#include <cstddef>
#include <string>

// The player's settings as one record; read with SettingsPackage::Load, written back whole with Save.
struct SettingsData {
    bool fullscreen = false;
    int resolutionID = 0;
    float musicVolume = 1;
    float volVolume = 1;
    int lang = 0;                // 0 English, anything else Russian, in two-way texts
    std::string StrLang = "ru";  // picks the translation slot

    // The resolution to use from a list of `count` entries: a stored id outside the list means the first.
    int ResolutionIndex(std::size_t count) const;
};
