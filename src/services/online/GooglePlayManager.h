#pragma once
#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Routine.h"

// The online-services manager; here its rewarded video for the death screen's revive.
class GooglePlayManager : public Behaviour {
public:
    using ReturnResult = std::function<void(bool result)>;

    static inline Ref<GooglePlayManager> googlePlayManager;

    bool isInternetExists = false;
    bool isGoogleEnabled = false;
    std::string rewardedUnitId;  // the configured ad unit when empty
    bool rewardedAd = false;     // an ad is being loaded or is ready
    float adWaitLimit = 60;      // seconds a request waits for its ad

    // Every request is answered: without a manager at once with false.
    static void ShowRewardedAd(ReturnResult returnResult);
    void _ShowRewardedAd(ReturnResult returnResult);
    void RequestRewardedAd();
    void ShowLoadingAD();
    void HideLoadingAD();
    bool IsWaiting() const { return waiting_; }

    static void Reflect(Fields<GooglePlayManager>& f);

protected:
    void Awake() override;

private:
    Routine WaitRewardedAdLoading();
    bool RewardedConditions() const;
    void Answer(bool result);
    void RewardedVideoAdShowFailedEvent(const std::string& error);
    void RewardedVideoAdClosedEvent();
    void RewardedVideoAdRewardedEvent();
    void StopWait();

    ReturnResult resultRewarded;
    RoutineHandle waitRewardedAdLoading;
    bool waiting_ = false;
};
