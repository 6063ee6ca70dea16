#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Routine.h"
#include "platform/services/GamesServices.h"

// The phone build's one gate to the online services: the connectivity probes, the sign-in, the cloud copy
// of the progress and the platform's achievements. Off the phone no manager is published, so every static
// operation finds none and does nothing.
class GooglePlayManager : public Behaviour {
public:
    static inline Ref<GooglePlayManager> manager;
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

    static void Reflect(Fields<GooglePlayManager>& f);

private:
    Routine PerLoadProbe();
    void SignInSucceeded(const std::string& message);
    static std::optional<int> ParseNumber(const std::string& text);
    bool activated_ = false;
};
