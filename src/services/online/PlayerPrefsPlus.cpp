/*
 * Collects typed letters into a short buffer and runs a developer action when the buffer contains
 * one of two codes. Update feeds Type once a frame; Type appends, expires and matches, then calls
 * CleanAll or OpenAll. Both change Prefs first and call GooglePlayManager::SaveGame afterwards,
 * because the cloud text is built from Prefs.
 */
#include "services/online/PlayerPrefsPlus.h"

#include <algorithm>
#include <cctype>

#include "platform/base/Log.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/services/PlatformServices.h"
#include "platform/storage/Prefs.h"
#include "services/achievements/AchievementsBase.h"
#include "services/online/GooglePlayManager.h"

REGISTER_COMPONENT(PlayerPrefsPlus);

void PlayerPrefsPlus::Reflect(Fields<PlayerPrefsPlus>& f) {
    f("comboToClean", &PlayerPrefsPlus::comboToClean);
    f("comboToOpen", &PlayerPrefsPlus::comboToOpen);
}

namespace {
std::string Upper(std::string s) {
    // The unsigned char parameter matters: std::toupper is undefined for negative values other
    // than EOF, which a plain char may hold for non-ASCII input.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return s;
}
}  // namespace

void PlayerPrefsPlus::Update() { Type(Input::inputString(), Time::unscaledDeltaTime()); }

void PlayerPrefsPlus::Type(const std::string& typed, float deltaTime) {
    if (!developerSwitch) return;
    if (typed.empty()) {
        timeToFlush -= deltaTime;
        // Only frames without input count down, so a code survives a pause shorter than kGap
        // between letters.
        if (timeToFlush <= 0) inputCombo.clear();
    } else if (inputCombo.find(Upper(typed)) != std::string::npos) {
        // Text already in the buffer is ignored and does not renew the timer, so a held key cannot
        // fill the buffer. A code that repeats a letter, such as "QQ", therefore cannot be typed
        // one letter at a time.
        return;
    } else {
        inputCombo = Upper(inputCombo + typed);
        timeToFlush = kGap;
    }
    if (inputCombo.empty()) return;
    // A substring match lets stray letters precede the code: "X", "q", "z" builds "XQZ", which
    // contains "QZ". The buffer is upper case, so the codes must be too.
    if (!comboToClean.empty() && inputCombo.find(comboToClean) != std::string::npos) {
        CleanAll();
        inputCombo.clear();
    }
    if (!comboToOpen.empty() && inputCombo.find(comboToOpen) != std::string::npos) {
        OpenAll();
        inputCombo.clear();
    }
}

void PlayerPrefsPlus::CleanAll() {
    Log::Warning("[Debug] every saved value wiped");
    Prefs::DeleteAll();
    Prefs::Save();
    AchievementsBase* list = AchievementsBase::aBase.get();
    // Without an achievements object only the local values are wiped; the platform reset and the
    // cloud save below are not reached.
    if (!list) return;
    // The platform takes no "progress 0" per achievement here: resetting them all is its one form of it.
    PlatformServices::Games().ResetAchievements();
    Log::Error(">>> Something gones OK!");
    GooglePlayManager::SaveGame();
    PlatformServices::Games().ShowAchievements();
}

void PlayerPrefsPlus::OpenAll() {
    Log::Warning("[Debug] levels 1 to 21 opened");
    for (int n = 1; n <= kOpenLevels; ++n) {
        Prefs::SetInt("LevelVisible_" + std::to_string(n), 1);
        Prefs::SetInt("lastOpenLevel", n);
    }
    Prefs::Save();
    GooglePlayManager::SaveGame();
}
