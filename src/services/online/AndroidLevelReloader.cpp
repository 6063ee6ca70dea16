#include "services/online/AndroidLevelReloader.h"

#include "platform/base/Log.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/services/PlatformServices.h"
#include "platform/storage/Prefs.h"
#include "services/loading/LoadingSceneManager.h"
#include "services/online/GooglePlayManager.h"

REGISTER_COMPONENT(AndroidLevelReloader);

void AndroidLevelReloader::Reflect(Fields<AndroidLevelReloader>&) {}

void AndroidLevelReloader::OnApplicationPause(bool pausing) {
    if (pausing)
        LeaveApplication();
    else
        ResumeApplication();
}

void AndroidLevelReloader::OnApplicationQuit() { QuitApplication(); }

void AndroidLevelReloader::LeaveApplication() {
    GooglePlayManager::SaveGame();
    if (packedLevel.kept && packedLevel.kept()) {
        if (packedLevel.save) packedLevel.save();
        Prefs::SetInt(kLoadedSceneKey, LoadingSceneManager::lastLoadedScene);
    }
    // The phone may end a backgrounded game without a word: what is pending is written whatever the run time.
    Prefs::Save();
}

void AndroidLevelReloader::ResumeApplication() {
    int scene = Prefs::GetInt(kLoadedSceneKey, 0);
    if (scene == 0 || !packedLevel.kept || !packedLevel.kept()) return;
    if (packedLevel.load) packedLevel.load();
    LoadingSceneManager::LoadScene(scene);
}

void AndroidLevelReloader::QuitApplication() {
    Prefs::Save();
    if (!GooglePlayManager::manager) return;  // off the phone there is no cloud copy to write
    if (Time::realtimeSinceStartup() < kQuitGrace) {
        Log::Warning("[Quit] less than 10 s of run time: the cloud copy is not written");
        return;
    }
    GooglePlayManager::SaveGame();
    // No frame follows a quit: the platform's answers are delivered here so the write lands before the
    // services go away (open, then commit, each a frame apart on the phone).
    for (int i = 0; i < 8; ++i) PlatformServices::Tick(0);
}
