#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Routine.h"
#include "platform/services/GamesServices.h"

// The phone build's one gate to the online services: the connectivity probes, the sign-in, the cloud copy
// of the progress and the platform's achievements; and, on every platform, the rewarded video the death
// screen's revive asks for. Off the phone no online manager is published (`manager`), so the online static
// operations find none and do nothing; the video answers through `googlePlayManager`, published everywhere.
class GooglePlayManager : public Behaviour {
public:
    // What covers the screen while an ad loads (a fade outside levels, the lock inside); the screens
    // install it.
    static inline void (*coverLoadingAd)(bool shown) = nullptr;
    using ReturnResult = std::function<void(bool result)>;

    static inline Ref<GooglePlayManager> manager;            // the online services, on the phone only
    static inline Ref<GooglePlayManager> googlePlayManager;  // the rewarded video, on every platform
    static inline bool isInternetExists = false;
    static inline bool isGoogleEnabled = false;  // set only by the probe of a scene change

    RoutineHandle reConnectionGoogle;  // a sign-in started by a reconnection, while it runs
    bool isAuthenticated = false;
    bool isConnectionCreated = false;
    std::string saveString;
    bool m_saving = false;

    static constexpr const char* kSaveName = "kq_cloud_game_save";
    static constexpr const char* kAdBlockKey = "AdBlock";
    static constexpr int kMapEntries = 22;  // the level map's last entry

    bool isActivated() const { return activated_; }
    static bool Authenticated();

    void Start() override;
    void Begin();
    void CheckInternet();
    Routine CheckInternetConnection();
    Routine OnWebConnection();
    void GetStatus(bool status);
    void OpenAchievementsWithGoogle();
    void SyncAchievementsWithGoogle();
    void CheckAllAchievements();

    // Cloud copy.
    static void SaveGame();
    static void LoadGame();
    static std::string BuildSaveString();
    void SaveToCloud();
    void LoadFromCloud();
    void SavedGameOpened(SavedGameStatus status, const SavedGame& game);
    void SavedGameWritten(SavedGameStatus status, const SavedGame& game);
    void SavedGameLoaded(SavedGameStatus status, const std::string& content);
    void ProcessCloudData(const std::string& cloudData);
    void MergeWith(const std::string& other);
    void LoadWithDataArray(const std::vector<std::string>& dataArray);
    static int ConvertToInt(const std::string& data);
    std::string ToBytes() const { return saveString; }
    void FromBytes(const std::string& bytes) { saveString = bytes; }

    // Platform achievements.
    static void UnlockAchievement(const std::string& link);
    void _UnlockAchievement(const std::string& link);

    // Rewarded video. Every request is answered: without a manager at once with false.
    std::string rewardedUnitId;  // the configured ad unit when empty
    bool rewardedAd = false;     // an ad is being loaded or is ready
    float adWaitLimit = 60;      // seconds a request waits for its ad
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

    Routine PerLoadProbe();
    void SignInSucceeded(const std::string& message);
    static std::optional<int> ParseNumber(const std::string& text);
    bool activated_ = false;
};
