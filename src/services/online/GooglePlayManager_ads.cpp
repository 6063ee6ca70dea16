/*
 * Runs a rewarded video request from the call to its answer. _ShowRewardedAd stores the callback,
 * checks the conditions, loads an ad if none is under way and starts WaitRewardedAdLoading, which
 * looks for the ad at each frame's end until it can be shown or time runs out. The outcome comes
 * back through the events set in RequestRewardedAd, and Answer passes it to the callback. waiting_
 * marks a running wait, and a request made during one cancels it and gets false.
 */
#include "services/online/GooglePlayManager.h"

// The rewarded video of the death screen's revive, on the local rewarded-video service.

#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/services/Device.h"
#include "platform/services/PlatformServices.h"
#include "platform/storage/PlatformConfig.h"

void GooglePlayManager::Awake() {
    // Unlike manager, this reference is published on every platform; a second copy destroys itself
    // and leaves the first in place.
    if (googlePlayManager && googlePlayManager.get() != this) {
        Destroy(gameObject());
        return;
    }
    googlePlayManager = this;
    DontDestroyOnLoad(gameObject());
}

void GooglePlayManager::ShowRewardedAd(ReturnResult returnResult) {
    if (GooglePlayManager* ads = googlePlayManager.get()) {
        ads->_ShowRewardedAd(std::move(returnResult));
        return;
    }
    // Without a manager nobody would ever answer, and the death screen would wait for good.
    if (returnResult) returnResult(false);
}

bool GooglePlayManager::RewardedConditions() const {
    // The desktop's own video player needs neither the network nor the games services.
    if (Device::IsDesktop()) return true;
    return isInternetExists && isGoogleEnabled;
}

void GooglePlayManager::_ShowRewardedAd(ReturnResult returnResult) {
    Log::Info("[ADS] RewardedAd call");
    resultRewarded = std::move(returnResult);
    if (!RewardedConditions()) {
        Log::Info("[ADS] Rewarded Ad conditions lost");
        Answer(false);
        return;
    }
    if (!waiting_) {
        Log::Info("[ADS] RewardedAd loading");
        // rewardedAd is already true when an ad is loading or ready, and then no second load is
        // started.
        if (!rewardedAd) RequestRewardedAd();
        // Set before the coroutine starts, because the routine clears it at its end and a later
        // assignment could undo that.
        waiting_ = true;
        waitRewardedAdLoading = StartCoroutine(WaitRewardedAdLoading());
        return;
    }
    Log::Info("[ADS] RewardedAd is missed");
    StopWait();
    rewardedAd = false;
    HideLoadingAD();
    Answer(false);
}

void GooglePlayManager::RequestRewardedAd() {
    if (rewardedUnitId.empty()) rewardedUnitId = PlatformConfig::Get().rewardedUnitId;
    RewardedVideo& ads = PlatformServices::Ads();
    // The events can arrive after this object is gone, so each handler that uses it holds a Ref
    // and tests it first.
    Ref<GooglePlayManager> self = this;
    RewardedVideoEvents events;
    events.failedToLoad = [self](const std::string& error) {
        if (self) self->RewardedVideoAdShowFailedEvent(error);
    };
    events.opened = [] {};
    events.closed = [self] {
        if (self) self->RewardedVideoAdClosedEvent();
    };
    events.rewarded = [self](const std::string&, double) {
        if (self) self->RewardedVideoAdRewardedEvent();
    };
    // The handlers and the flag are in place before Load, so an event raised during that call
    // finds them ready.
    ads.SetEvents(std::move(events));
    rewardedAd = true;
    ads.Load(rewardedUnitId);
}

Routine GooglePlayManager::WaitRewardedAdLoading() {
    ShowLoadingAD();
    float elapsed = 0;
    RewardedVideo& ads = PlatformServices::Ads();
    while (true) {
        if (ads.IsLoaded()) {
            // Showing the ad gives no answer yet; that comes with the rewarded or closed event.
            ads.Show();
            HideLoadingAD();
            break;
        }
        // Unscaled time keeps the limit running while game time is stopped. With the default of
        // 60, the wait gives up once more than 60 seconds have been added up, and an ad that is
        // ready is shown before the limit is tested.
        elapsed += Time::unscaledDeltaTime();
        if (elapsed > adWaitLimit) {
            Log::Error("[ADS] Rewarded video ad force destroyed by timer");
            HideLoadingAD();
            Answer(false);
            break;
        }
        co_await WaitForEndOfFrame();
    }
    rewardedAd = false;
    waiting_ = false;
}

void GooglePlayManager::StopWait() {
    // A stopped routine never reaches its own last lines, so waiting_ is cleared here; rewardedAd
    // is left to the callers.
    if (waiting_) StopCoroutine(waitRewardedAdLoading);
    waiting_ = false;
}

void GooglePlayManager::Answer(bool result) {
    // A copy: the answer may start the next request, which replaces the stored callback.
    ReturnResult callback = resultRewarded;
    if (callback) callback(result);
}

void GooglePlayManager::RewardedVideoAdShowFailedEvent(const std::string& error) {
    Log::Info("[ADS] RewardedAd event error: " + error);
    // The wait is stopped before answering, so its timer cannot answer the same request a second
    // time.
    StopWait();
    HideLoadingAD();
    Answer(false);
    rewardedAd = false;
}

void GooglePlayManager::RewardedVideoAdClosedEvent() { Answer(false); }

void GooglePlayManager::RewardedVideoAdRewardedEvent() { Answer(true); }

void GooglePlayManager::ShowLoadingAD() {
    Log::Info("[ADS] Ad show loading event");
    // The cover is optional: with no hook installed the request runs the same way, with nothing
    // drawn over the screen.
    if (coverLoadingAd) coverLoadingAd(true);
}

void GooglePlayManager::HideLoadingAD() {
    Log::Info("[ADS] Ad hide loading event");
    if (coverLoadingAd) coverLoadingAd(false);
}
