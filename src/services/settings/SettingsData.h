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

    // The two-way id that goes with a language code, so texts looked up by id agree with those looked up
    // by code: Russian for "ru", English for every other language.
    static int LangIdForCode(const std::string& code);

    // The resolution to use from a list of `count` entries: a stored id outside the list means the first.
    int ResolutionIndex(std::size_t count) const;
};
