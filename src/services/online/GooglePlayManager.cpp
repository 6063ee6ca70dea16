/*
 * Brings up the online services on Android and passes achievement unlocks to the platform. Start
 * publishes the manager, and Begin opens the cloud wait and probes the network; if that succeeds,
 * OnWebConnection prepares the ads and signs the player in. CheckInternet runs a separate probe
 * that also sets isGoogleEnabled, without which direct unlocks are dropped.
 * SyncAchievementsWithGoogle sends dropped unlocks later, after a sign-in or when that flag comes
 * back on.
 */
#include "services/online/GooglePlayManager.h"

#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/net/WebRequest.h"
#include "platform/runtime/DumpSections.h"
#include "platform/services/Device.h"
#include "platform/services/PlatformServices.h"
#include "platform/storage/PlatformConfig.h"
#include "services/achievements/AchievementManager.h"
#include "services/achievements/AchievementsBase.h"
#include "services/online/CloudWait.h"
#include "services/online/GAInstance.h"

REGISTER_COMPONENT(GooglePlayManager);

void GooglePlayManager::Reflect(Fields<GooglePlayManager>& f) {
    f("rewardedUnitId", &GooglePlayManager::rewardedUnitId);
    f.State("rewardedAd", &GooglePlayManager::rewardedAd);
    f("adWaitLimit", &GooglePlayManager::adWaitLimit);
    // Start passes this name to Invoke as a string, so a rename has to be made in both places.
    f.Method("Begin", &GooglePlayManager::Begin);
    f.Method("CheckInternet", &GooglePlayManager::CheckInternet);
}

// Asks the platform itself instead of reading the isAuthenticated field, and is false without a
// manager, so it can be called on any platform.
bool GooglePlayManager::Authenticated() { return manager && PlatformServices::Games().IsSignedIn(); }

void GooglePlayManager::Start() {
    if (!Device::IsAndroid()) return;
    // A second copy removes itself before it can replace the published manager or start another
    // sign-in.
    if (manager && manager.get() != this) {
        Destroy(gameObject());
        return;
    }
    manager = this;
    DontDestroyOnLoad(gameObject());
    Invoke("Begin", 0.5f);
}

void GooglePlayManager::Begin() {
    CloudWait::ShowLoading();
    StartCoroutine(CheckInternetConnection());
}

Routine GooglePlayManager::CheckInternetConnection() {
    WebRequest probe = WebRequest::Get(PlatformConfig::Get().probeUrl);
    while (!probe.isDone()) co_await NextFrame();
    // This probe leaves isGoogleEnabled alone; when it fails, the ads and the sign-in are not
    // started from here.
    isInternetExists = probe.ok();
    if (!probe.ok()) {
        Log::Info("[InternetStatus] offline: " + probe.error());
        CloudWait::EndWithError();
        co_return;
    }
    StartCoroutine(OnWebConnection());
}

void GooglePlayManager::CheckInternet() { StartCoroutine(PerLoadProbe()); }

Routine GooglePlayManager::PerLoadProbe() {
    WebRequest probe = WebRequest::Get(PlatformConfig::Get().probeUrl);
    while (!probe.isDone()) co_await NextFrame();
    // The old value is kept so the sync runs only when the flag goes from off to on. Probes that
    // fail, succeed and succeed again cause one sync, at the second.
    bool wasEnabled = isGoogleEnabled;
    isInternetExists = probe.ok();
    isGoogleEnabled = probe.ok();
    // Unlocks dropped while the services were not usable reach the platform now.
    if (isGoogleEnabled && !wasEnabled && Authenticated()) SyncAchievementsWithGoogle();
}

Routine GooglePlayManager::OnWebConnection() {
    // The ads are set up once for this object; a later pass goes straight to the sign-in.
    if (!activated_) {
        Log::Error(">>>> PGP - Activate!");
        PlatformServices::Ads().Initialize([self = Ref<GooglePlayManager>(this)](bool ok) {
            if (self) self->GetStatus(ok);
        });
        PlatformServices::Ads().Load(PlatformConfig::Get().rewardedUnitId);
        co_await WaitForEndOfFrame();
        activated_ = true;
    }
    // Both flags are cleared before the sign-in because the loop below ends on
    // isConnectionCreated; a true left from an earlier pass would end the wait before the new
    // answer.
    isAuthenticated = false;
    isConnectionCreated = false;
    GamesServices& games = PlatformServices::Games();
    if (games.IsSignedIn()) {
        isAuthenticated = true;
        SignInSucceeded(">>>> EXISTED SOCIAL AUTH: OK!");
        reConnectionGoogle.Reset();
        co_return;
    }
    // The result is stored before isConnectionCreated is raised, so the code after the loop reads
    // a settled isAuthenticated.
    games.SignIn([self = Ref<GooglePlayManager>(this)](bool ok) {
        if (!self) return;
        self->isAuthenticated = ok;
        self->isConnectionCreated = true;
    });
    while (!isConnectionCreated) co_await WaitForEndOfFrame();
    if (isAuthenticated)
        SignInSucceeded(">>>> NEW SOCIAL AUTH: OK!");
    else
        Log::Error(">>>> SOCIAL AUTH: ERROR");
    // The handle stands for a sign-in only while it runs, so it is cleared on this path as on the
    // one for an existing session.
    reConnectionGoogle.Reset();
}

// Shared by an existing session and a new sign-in: it reports the player, catches up on
// achievements and then ends the wait that Begin opened.
void GooglePlayManager::SignInSucceeded(const std::string& message) {
    Log::Error(message);
    GAInstance::SendEvent("Globals", "Player", "AuthPlayer", 1);
    OpenAchievementsWithGoogle();
    SyncAchievementsWithGoogle();
    CheckAllAchievements();
    CloudWait::ForcedEnd();
}

void GooglePlayManager::GetStatus(bool) {}

void GooglePlayManager::OpenAchievementsWithGoogle() {}

// Unlocks earned while the player was not signed in, or while the services were not usable, were dropped
// at the time; the platform learns of them at the next chance so nothing earned is lost.
void GooglePlayManager::SyncAchievementsWithGoogle() {
    AchievementsBase* list = AchievementsBase::aBase.get();
    if (!list || !Authenticated()) return;
    GamesServices& games = PlatformServices::Games();
    for (const Achievement& a : list->achievementBase) {
        // Only achievements that have a platform link, belong to this platform and are unlocked
        // locally are sent.
        if (a.gp_link.empty() || !a.IsRightPlatform() || !AchievementManager::IsUnlocked(a.link)) continue;
        // Skipping what the platform already holds lets the sync run again without sending the
        // same unlocks.
        if (games.IsAchievementUnlocked(a.gp_link)) continue;
        Log::Info("[ACH] sending an earlier unlock: " + a.gp_link);
        games.UnlockAchievement(a.gp_link, [](bool ok) {
            Log::Error(ok ? ">>> Something gones OK!" : ">>> Something gones ERROR!");
        });
    }
}

void GooglePlayManager::CheckAllAchievements() {
    AchievementsBase* list = AchievementsBase::aBase.get();
    if (!list) return;
    bool all = true;
    // "AllAchievements" is left out of its own condition, or it could never be earned. With two
    // ordinary achievements unlocked and it still locked, the result is true; one ordinary
    // achievement still locked makes it false.
    for (const Achievement& a : list->achievementBase)
        if (a.IsRightPlatform() && a.link != "AllAchievements")
            all = all && AchievementManager::IsUnlocked(a.link);
    if (all) AchievementManager::SetData("AllAchievements", "Times", 1);
}

// The static entry for callers without an instance; it does nothing when no manager is published.
void GooglePlayManager::UnlockAchievement(const std::string& link) {
    if (GooglePlayManager* m = manager.get()) m->_UnlockAchievement(link);
}

void GooglePlayManager::_UnlockAchievement(const std::string& link) {
    Log::Error(">>> Culling Ach Every Day: " + link);
    if (!Authenticated()) return;
    // An unlock that arrives while either flag is off is not queued here; the later sync finds it
    // from the local achievement data.
    if (!isGoogleEnabled || !isInternetExists) return;
    PlatformServices::Games().UnlockAchievement(
        link, [](bool ok) { Log::Error(ok ? ">>> Something gones OK!" : ">>> Something gones ERROR!"); });
}

namespace {
// The comma expression registers the dump section during static initialisation and yields true for
// the constant. The lambda reads the state each time it is called, and copes with a missing
// manager.
const bool dumped =
    (DumpSections::Add("online",
                       [] {
                           GooglePlayManager* m = GooglePlayManager::manager.get();
                           return nlohmann::json{{"manager", m != nullptr},
                                                 {"isInternetExists", GooglePlayManager::isInternetExists},
                                                 {"isGoogleEnabled", GooglePlayManager::isGoogleEnabled},
                                                 {"authenticated", GooglePlayManager::Authenticated()},
                                                 {"saveString", m ? m->saveString : std::string()}};
                       }),
     true);
}  // namespace
