#include "services/settings/SettingsPackage.h"

#include <cmath>

#include "platform/base/Mathf.h"
#include "platform/storage/Prefs.h"

namespace {
// A hand-edited or damaged store must not drive a mixer past full volume.
float StoredVolume(const char* key) {
    float v = Prefs::GetFloat(key, 0);
    if (!std::isfinite(v)) return 0;
    return Mathf::Clamp01(v);
}
}  // namespace

SettingsData SettingsPackage::Load() {
    SettingsData data;
    if (Prefs::GetInt("firstLoad", 0) < 1) {
        data.fullscreen = true;
        data.musicVolume = 1;
        data.resolutionID = 0;
        data.lang = 0;
        data.StrLang = "ru";
        data.volVolume = 1;
        // Marked with the defaults, so a first start writes the store once, not twice.
        Prefs::SetInt("firstLoad", 100);
        Save(data);
    } else {
        data.fullscreen = Prefs::GetInt("fullscreen", 0) > 0;
        data.musicVolume = StoredVolume("musicVolume");
        data.volVolume = StoredVolume("volVolume");
        data.lang = Prefs::GetInt("gameLang", 0);
        data.resolutionID = Prefs::GetInt("resolutionID", 0);
        if (data.resolutionID < 0) data.resolutionID = 0;
        data.StrLang = Prefs::GetString("gameLangStr", "ru");
    }
    // Called many times a frame: the store only writes its file when one of these values really changed.
    Prefs::SetInt("firstLoad", 100);
    Prefs::Save();
    return data;
}

void SettingsPackage::Save(const SettingsData& data) {
    Prefs::SetInt("fullscreen", data.fullscreen ? 1 : 0);
    Prefs::SetFloat("musicVolume", data.musicVolume);
    Prefs::SetFloat("volVolume", data.volVolume);
    Prefs::SetInt("gameLang", data.lang);
    Prefs::SetInt("resolutionID", data.resolutionID);
    Prefs::SetString("gameLangStr", data.StrLang);
    Prefs::Save();
}

void SettingsPackage::Save(const SettingsData* data) {
    if (!data) return;
    Save(*data);
}
