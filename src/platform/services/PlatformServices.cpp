/*
 * Holds the one current instance of each platform service and drives them from the engine's frame.
 * A getter builds the desktop form if its slot is empty, Install swaps in another, and Shutdown
 * empties all the slots. PlatformSystem passes frame time to the services and also shows a
 * save-failure notice across the bottom of the screen for a few seconds.
 */
#include "platform/services/PlatformServices.h"

#include "platform/base/Paths.h"
#include "platform/core/Time.h"
#include "platform/net/WebRequest.h"
#include "platform/render/DrawList.h"
#include "platform/render/Fonts.h"
#include "platform/runtime/DumpSections.h"
#include "platform/services/Device.h"
#include "platform/services/RewardedVideoPanel.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/SaveFiles.h"

namespace {
// The slots own their services; a null slot means not made yet.
struct Installed {
    std::unique_ptr<GamesServices> games;
    std::unique_ptr<RewardedVideo> ads;
    std::unique_ptr<InAppReview> review;
    std::unique_ptr<Analytics> analytics;
};

// A function-local static is built on first call, so it is ready even for code that runs during
// static initialization.
Installed& I() {
    static Installed installed;
    return installed;
}

// Registers the dump section during static initialization; the lambda runs later and creates the
// desktop analytics if none is installed.
const bool registered =
    (DumpSections::Add("analytics", [] { return PlatformServices::GetAnalytics().records(); }), true);
}  // namespace

GamesServices& PlatformServices::Games() {
    if (!I().games) I().games = std::make_unique<DesktopGamesServices>();
    return *I().games;
}

RewardedVideo& PlatformServices::Ads() {
    if (!I().ads) {
        auto desktop = std::make_unique<DesktopRewardedVideo>();
        // The hook is set through the concrete type, before the pointer is stored as the base.
        // Moving the unique_ptr leaves the object where it is, so the address the panel keeps
        // stays valid.
        RewardedVideoPanel::Attach(*desktop);
        I().ads = std::move(desktop);
    }
    return *I().ads;
}

InAppReview& PlatformServices::Review() {
    if (!I().review) I().review = std::make_unique<DesktopInAppReview>();
    return *I().review;
}

Analytics& PlatformServices::GetAnalytics() {
    if (!I().analytics)
        I().analytics = std::make_unique<DesktopAnalytics>(Paths::SaveDir() / "analytics.jsonl");
    return *I().analytics;
}

// Replacing destroys the old service, so references from an earlier getter call dangle. Installing
// null makes the next getter build the desktop form.
void PlatformServices::Install(std::unique_ptr<GamesServices> service) { I().games = std::move(service); }
void PlatformServices::Install(std::unique_ptr<RewardedVideo> service) { I().ads = std::move(service); }
void PlatformServices::Install(std::unique_ptr<InAppReview> service) { I().review = std::move(service); }
void PlatformServices::Install(std::unique_ptr<Analytics> service) { I().analytics = std::move(service); }

void PlatformServices::Tick(float unscaledDt) {
    // Looks at the slots directly, because the getters would create services nobody has asked for.
    Installed& i = I();
    if (i.games) i.games->Tick(unscaledDt);
    if (i.ads) i.ads->Tick(unscaledDt);
    if (i.review) i.review->Tick(unscaledDt);
}

void PlatformServices::Shutdown() {
    WebRequest::Shutdown();
    Prefs::Close();
    // Text measured in a headless run opens fonts too; no window closes them there.
    Fonts::Get().Close();
    // Destroys the services; a getter called after this would start a new desktop one.
    I() = Installed{};
}

PlatformSystem::PlatformSystem() : unscaledDt([] { return Time::unscaledDeltaTime(); }) {}

void PlatformSystem::OnUpdate() {
    // With no clock set, time stands still for the timers but queued answers still advance.
    float dt = unscaledDt ? unscaledDt() : 0.f;
    PlatformServices::Tick(dt);
    // Counts down before taking a new notice, so a fresh one keeps its full 8 seconds; a later one
    // replaces the text and restarts the time.
    if (noticeLeft > 0) noticeLeft -= dt;
    if (auto first = SaveFiles::TakeFailureNotice()) {
        notice = *first;
        noticeLeft = kNoticeSeconds;
    }
}

void PlatformSystem::OnRender(float) {
    // Expiry only hides the band; the text stays readable through saveNotice().
    if (noticeLeft <= 0 || notice.empty()) return;
    Resolution screen = Device::ScreenSize();
    float w = float(screen.width), h = float(screen.height);
    DrawList& list = DrawList::UI();
    DrawItem band;
    band.y = h - 90.f;
    band.w = w;
    band.h = 60.f;
    band.color = {0.45f, 0.05f, 0.05f, 0.9f};
    list.Add(band);
    DrawItem text;
    text.kind = DrawItem::Kind::Text;
    text.text = notice;
    text.plainText = true;
    text.fontSize = 22;
    text.align = 1;
    text.y = h - 75.f;
    text.w = w;
    text.color = Color::white();
    list.Add(text);
}

// The phone may kill a backgrounded game without warning: what is pending is written now.
void PlatformSystem::OnApplicationPause(bool paused) {
    if (paused) Prefs::Save();
}

void PlatformSystem::OnQuit() { PlatformServices::Shutdown(); }
