#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/FrameQueue.h"

enum class SavedGameStatus { Success, AuthenticationError, BadInputError, InternalError, TimeoutError };
const char* SavedGameStatusName(SavedGameStatus status);

// Which version wins when two writes of one saved game overlapped; settled when the game is next opened.
enum class ConflictPolicy { UseLongestPlaytime, UseMostRecentlySaved, UseOriginal };

// An opened saved game. Committing through a handle opened before another commit landed makes a conflict.
struct SavedGame {
    std::string name;
    std::string description;
    double playedTimeSeconds = 0;
    int64_t revision = 0;  // the version this handle was opened at
    bool isOpen = false;
};

struct SavedGameUpdate {
    std::optional<std::string> description;
    std::optional<double> playedTimeSeconds;
};

// The games-services platform: sign-in, saved games by name, achievements by their platform id.
// Every answer arrives on the main thread on a later frame.
class GamesServices {
public:
    using SignInDone = std::function<void(bool success)>;
    using OpenDone = std::function<void(SavedGameStatus, const SavedGame&)>;
    using ReadDone = std::function<void(SavedGameStatus, const std::string& bytes)>;
    using CommitDone = std::function<void(SavedGameStatus, const SavedGame&)>;
    using UnlockDone = std::function<void(bool success)>;

    virtual ~GamesServices() = default;
    virtual void SignIn(SignInDone done) = 0;
    virtual bool IsSignedIn() const = 0;
    virtual void OpenSavedGame(const std::string& name, ConflictPolicy policy, OpenDone done) = 0;
    virtual void ReadSavedGame(const SavedGame& game, ReadDone done) = 0;
    virtual void CommitSavedGame(const SavedGame& game, const std::string& bytes,
                                 const SavedGameUpdate& update, CommitDone done) = 0;
    virtual void UnlockAchievement(const std::string& id, UnlockDone done) = 0;
    virtual bool IsAchievementUnlocked(const std::string& id) const = 0;
    virtual void ResetAchievements() = 0;
    virtual void ShowAchievements() = 0;
    virtual void Tick(float /*unscaledDt*/) {}

    // Saved-game names become file names on the desktop; the platform allows the same small alphabet.
    static bool IsValidSavedGameName(const std::string& name);
};

// Keeps saved games and unlocks in the save folder (games/), so a cloud copy written in one run is there in
// the next.
class DesktopGamesServices : public GamesServices {
public:
    void SignIn(SignInDone done) override;
    bool IsSignedIn() const override { return signedIn; }
    void OpenSavedGame(const std::string& name, ConflictPolicy policy, OpenDone done) override;
    void ReadSavedGame(const SavedGame& game, ReadDone done) override;
    void CommitSavedGame(const SavedGame& game, const std::string& bytes, const SavedGameUpdate& update,
                         CommitDone done) override;
    void UnlockAchievement(const std::string& id, UnlockDone done) override;
    bool IsAchievementUnlocked(const std::string& id) const override;
    void ResetAchievements() override;
    void ShowAchievements() override;
    void Tick(float unscaledDt) override;

private:
    bool signedIn = false;
    FrameQueue answers;
};

// Test double: records every call and answers as scripted, a set number of frames later.
class RecordingGamesServices : public GamesServices {
public:
    struct Script {
        bool alreadySignedIn = false;
        bool signInSucceeds = true;
        int answerFrames = 1;
        SavedGameStatus openStatus = SavedGameStatus::Success;
        SavedGameStatus readStatus = SavedGameStatus::Success;
        SavedGameStatus commitStatus = SavedGameStatus::Success;
        bool unlockSucceeds = true;
    } script;

    struct Commit {
        std::string name;
        std::string bytes;
    };
    std::vector<std::string> calls;            // "SignIn", "Open kq_save", "Commit kq_save", "Unlock id", ...
    std::vector<Commit> commits;               // successful commits, in order
    std::vector<std::string> unlocked;         // ids, in unlock order
    std::map<std::string, std::string> saved;  // what each saved game holds; tests may fill it beforehand

    void SignIn(SignInDone done) override;
    bool IsSignedIn() const override { return signedIn || script.alreadySignedIn; }
    void OpenSavedGame(const std::string& name, ConflictPolicy policy, OpenDone done) override;
    void ReadSavedGame(const SavedGame& game, ReadDone done) override;
    void CommitSavedGame(const SavedGame& game, const std::string& bytes, const SavedGameUpdate& update,
                         CommitDone done) override;
    void UnlockAchievement(const std::string& id, UnlockDone done) override;
    bool IsAchievementUnlocked(const std::string& id) const override;
    void ResetAchievements() override;
    void ShowAchievements() override;
    void Tick(float unscaledDt) override;

private:
    bool signedIn = false;
    FrameQueue answers;
};
