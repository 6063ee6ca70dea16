/*
 * Requests a rewarded ad and turns its result into a respawn or the end of the attempt, through
 * the static calls of UIDeathMessege.
 */
#include "ui/UIWatchVideo.h"

#include "platform/core/Reflect.h"
#include "services/online/GooglePlayManager.h"
#include "ui/UIAdLock.h"
#include "ui/UIDeathMessege.h"

void UIWatchVideo::OnEnable() { canShowAd = true; }

void UIWatchVideo::WatchVideo() {
    UIDeathMessege* screen = UIDeathMessege::deathMessege.get();
    // Two guards: canShowAd allows one request per enabling of this component, while
    // waitForViewVideo is kept on the death screen itself.
    if (!canShowAd || (screen && screen->waitForViewVideo)) return;
    canShowAd = false;
    if (screen) screen->waitForViewVideo = true;
    GooglePlayManager::ShowRewardedAd([](bool result) {
        // The lock is released on either result, before the outcome is handled.
        UIAdLock::SetLock(false);
        if (result)
            UIDeathMessege::RespawnByAd();
        else
            UIDeathMessege::Break();
    });
}

void UIWatchVideo::Reflect(Fields<UIWatchVideo>& f) {
    f("canShowAd", &UIWatchVideo::canShowAd);
    f.Method("WatchVideo", &UIWatchVideo::WatchVideo);
}
REGISTER_COMPONENT(UIWatchVideo);
