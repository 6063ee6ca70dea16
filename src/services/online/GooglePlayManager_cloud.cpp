// The cloud copy of the progress: one short text in the saved game "kq_cloud_game_save".
#include <algorithm>
#include <charconv>

#include "platform/base/Log.h"
#include "platform/services/PlatformServices.h"
#include "platform/storage/Prefs.h"
#include "services/online/CloudWait.h"
#include "services/online/GooglePlayManager.h"

namespace {
// The level map's rule for its last open entry.
int LastOpenLevel() {
    // Counts down so that the highest open entry wins even across gaps: with LevelVisible_2 and
    // LevelVisible_5 set it returns 5. Entry 1 needs no key, being the answer when nothing above
    // it is open.
    for (int n = GooglePlayManager::kMapEntries; n >= 2; --n)
        if (Prefs::GetInt("LevelVisible_" + std::to_string(n)) > 0) return n;
    return 1;
}

// The saved-game callbacks capture this Ref in place of a bare this and test it before the call,
// so an answer that arrives after the manager is gone is dropped.
Ref<GooglePlayManager> Self(GooglePlayManager* m) { return Ref<GooglePlayManager>(m); }
}  // namespace

// The labels are a format shared with LoadWithDataArray: a new value needs a label here and a
// branch there. A result looks like "GameSave;Coins:120;Last:5;AdBlock:0;HP:2;EP:1;IP:0;EC:0"; the
// leading word has no colon, so the reader skips it.
std::string GooglePlayManager::BuildSaveString() {
    return "GameSave;Coins:" + std::to_string(Prefs::GetInt("coinsCollected")) +
           ";Last:" + std::to_string(LastOpenLevel()) +
           ";AdBlock:" + std::to_string(Prefs::GetInt(kAdBlockKey)) +
           ";HP:" + std::to_string(Prefs::GetInt("Item_Health")) +
           ";EP:" + std::to_string(Prefs::GetInt("Item_Energy")) +
           ";IP:" + std::to_string(Prefs::GetInt("Item_Immortality")) +
           ";EC:" + std::to_string(Prefs::GetInt("Item_SildraCupcake"));
}

// Reads Prefs at the moment of the call, so callers must store their values first. Without a
// manager or a signed-in player it returns silently.
void GooglePlayManager::SaveGame() {
    GooglePlayManager* m = manager.get();
    if (!m || !Authenticated()) return;
    m->saveString = BuildSaveString();
    Log::Info("Saved game data: " + m->saveString);
    m->SaveToCloud();
}

void GooglePlayManager::SaveToCloud() {
    if (!Authenticated()) return Log::Warning("++++++++++++++++++++++++++++++ Not authenticated!");
    Log::Info(std::string("Saving progress to the cloud... filename: ") + kSaveName);
    // Must be set before the open request: saving and loading share SavedGameOpened, which reads
    // this flag to choose between commit and read.
    m_saving = true;
    PlatformServices::Games().OpenSavedGame(kSaveName, ConflictPolicy::UseLongestPlaytime,
                                            [self = Self(this)](SavedGameStatus s, const SavedGame& g) {
                                                if (self) self->SavedGameOpened(s, g);
                                            });
}

void GooglePlayManager::LoadGame() {
    if (GooglePlayManager* m = manager.get()) m->LoadFromCloud();
}

void GooglePlayManager::LoadFromCloud() {
    Log::Info("++++++++++++++++++++++++++++++++++++++++++++++++++++ Loading game progress from the cloud.");
    m_saving = false;
    PlatformServices::Games().OpenSavedGame(kSaveName, ConflictPolicy::UseLongestPlaytime,
                                            [self = Self(this)](SavedGameStatus s, const SavedGame& g) {
                                                if (self) self->SavedGameOpened(s, g);
                                            });
}

// Second step of both paths: a save commits and ends in SavedGameWritten, a load reads and ends in
// SavedGameLoaded.
void GooglePlayManager::SavedGameOpened(SavedGameStatus status, const SavedGame& game) {
    if (status != SavedGameStatus::Success)
        return Log::Warning(std::string("+++++++++++++++++++++++++++ Error opening game: ") +
                            SavedGameStatusName(status));
    GamesServices& games = PlatformServices::Games();
    if (m_saving) {
        Log::Error(">>>> GAME SAVED END!");
        games.CommitSavedGame(game, ToBytes(), SavedGameUpdate{},
                              [self = Self(this)](SavedGameStatus s, const SavedGame& g) {
                                  if (self) self->SavedGameWritten(s, g);
                              });
    } else {
        games.ReadSavedGame(game, [self = Self(this)](SavedGameStatus s, const std::string& bytes) {
            if (self) self->SavedGameLoaded(s, bytes);
        });
    }
}

void GooglePlayManager::SavedGameWritten(SavedGameStatus status, const SavedGame& game) {
    if (status == SavedGameStatus::Success)
        Log::Info("Game " + game.description + " written");
    else
        Log::Warning(std::string("Error saving game: ") + SavedGameStatusName(status));
}

void GooglePlayManager::SavedGameLoaded(SavedGameStatus status, const std::string& content) {
    if (status != SavedGameStatus::Success) {
        Log::Warning(std::string("+++++++++++++++++++++++++++++ Error reading game: ") +
                     SavedGameStatusName(status));
        CloudWait::EndOK();
        return;
    }
    Log::Error(std::string("++++++++++++++++++++++++++++++ SaveGameLoaded, success=") +
               SavedGameStatusName(status));
    // Comes before the split because the fields are cut from saveString, not from content. With
    // empty content MergeWith is not reached, and saveString is split as it stands.
    ProcessCloudData(content);
    std::vector<std::string> fields;
    size_t start = 0;
    while (true) {
        size_t end = saveString.find(';', start);
        // On the last field end is npos, and substr cuts the overlong count to what remains.
        // "GameSave;Coins:7" gives "GameSave" and "Coins:7"; an empty string still gives one empty
        // field, which has no colon and is skipped later.
        fields.push_back(saveString.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    if (!fields.empty()) LoadWithDataArray(fields);
    Log::Error("+++++++++++++++++++++++++++++ Loaded game data: " + saveString);
    CloudWait::EndOK();
}

void GooglePlayManager::ProcessCloudData(const std::string& cloudData) {
    if (cloudData.empty()) return Log::Info("No data saved to the cloud yet...");
    Log::Info("Decoding cloud data from bytes.");
    Log::Info("Merging with existing game progress.");
    MergeWith(cloudData);
}

void GooglePlayManager::MergeWith(const std::string& other) {
    if (other.empty()) return Log::Info("Loaded save string doesn't have any content");
    FromBytes(other);
}

std::optional<int> GooglePlayManager::ParseNumber(const std::string& text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number: "12" gives 12 and "-3" gives -3, while "12x", "+5", an
    // empty text and a value too large for int give no result.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Folds unparsable text into 0, so a caller cannot tell it from a real "0". LoadWithDataArray
// needs that difference and calls ParseNumber directly.
int GooglePlayManager::ConvertToInt(const std::string& data) { return ParseNumber(data).value_or(0); }

// A damaged field leaves what the player has: a "Coins:" that does not parse must never zero the bank.
void GooglePlayManager::LoadWithDataArray(const std::vector<std::string>& dataArray) {
    for (const std::string& field : dataArray) {
        // The first colon separates name and value, so "Coins:1:2" yields the text "1:2", which
        // fails to parse and keeps the stored coins.
        size_t colon = field.find(':');
        if (colon == std::string::npos) continue;
        std::string name = field.substr(0, colon);
        std::optional<int> n = ParseNumber(field.substr(colon + 1));
        if (!n) {
            Log::Warning("Cloud field \"" + field + "\" does not parse; the stored value stays");
            continue;
        }
        if (name == "Coins") {
            Prefs::SetInt("coinsCollected", *n);
            Log::Error(">>>>>>>>>>>>>>>> Loaded Coins: " + std::to_string(*n));
        } else if (name == "Last") {
            // Only the map's own entries: a huge number must not flood the store with keys.
            int last = std::clamp(*n, 1, kMapEntries);
            // "Last:5" opens entries 1 to 5. Keys above last are not touched, so entries already
            // open further up stay open.
            for (int i = 1; i <= last; ++i) Prefs::SetInt("LevelVisible_" + std::to_string(i), 1);
            Prefs::SetInt("lastOpenLevel", last);
        } else if (name == "AdBlock") {
            Prefs::SetInt(kAdBlockKey, *n);
        } else if (name == "HP") {
            Prefs::SetInt("Item_Health", *n);
        } else if (name == "EP") {
            Prefs::SetInt("Item_Energy", *n);
        } else if (name == "IP") {
            Prefs::SetInt("Item_Immortality", *n);
        } else if (name == "EC") {
            Prefs::SetInt("Item_SildraCupcake", *n);
        }
    }
    // Set even when fields were skipped; the single Save after the loop covers every change made
    // above.
    Prefs::SetInt("IsCloudLoaded", 1);
    Prefs::Save();
}
