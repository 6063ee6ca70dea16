/*
 * Implements sign-in, saved games and achievements twice: once over local files and once as a
 * scripted recorder. In both, requests with a callback are queued and do their work when Tick runs
 * them, so nothing is answered without ticking. The file form loads a saved game afresh for each
 * request and compares the handle's revision with the stored one. A commit from a stale handle is
 * stored beside the current version as a conflict, and the next open merges the two by the
 * caller's policy. The recorder logs calls at once and takes its outcomes from a script.
 */
#include "platform/services/GamesServices.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/base/Log.h"
#include "platform/core/Reflect.h"
#include "platform/storage/SaveFiles.h"

namespace {
constexpr const char* kAchievementsFile = "games/achievements.json";

// The name goes into the path unchanged, so it must have passed IsValidSavedGameName first; the
// queued requests check it before they load or store.
std::string SavedGameFile(const std::string& name) { return "games/saved/" + name + ".json"; }

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Saved games hold bytes; JSON holds text.
std::string ToBase64(const std::string& bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    // Three bytes become four letters. "Hi" is 0x48 0x69, so n is 0x486900, whose 6-bit groups 18,
    // 6 and 36 give "SGk"; the missing third byte becomes "=".
    for (size_t i = 0; i < bytes.size(); i += 3) {
        // Going through uint8_t keeps bytes above 127 from being sign-extended into the upper
        // bits.
        uint32_t n = uint32_t(uint8_t(bytes[i])) << 16;
        if (i + 1 < bytes.size()) n |= uint32_t(uint8_t(bytes[i + 1])) << 8;
        if (i + 2 < bytes.size()) n |= uint32_t(uint8_t(bytes[i + 2]));
        out += kBase64[(n >> 18) & 63];
        out += kBase64[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? kBase64[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kBase64[n & 63] : '=';
    }
    return out;
}

std::optional<std::string> FromBase64(const std::string& text) {
    std::array<int, 256> value;
    // Maps a character to its 6-bit value; -1 marks characters outside the alphabet, "=" among
    // them.
    value.fill(-1);
    for (int i = 0; i < 64; ++i) value[uint8_t(kBase64[i])] = i;
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out;
    for (size_t i = 0; i < text.size(); i += 4) {
        uint32_t n = 0;
        int pad = 0;
        for (size_t k = 0; k < 4; ++k) {
            char c = text[i + k];
            // Padding counts only in the last two places of the final group. The shift still
            // happens, so the bits before it end up where the byte extraction expects them.
            if (c == '=' && k >= 2 && i + 4 == text.size()) {
                ++pad;
                n <<= 6;
                continue;
            }
            // Refuses foreign characters and a letter that follows padding, as in "SG=k".
            if (pad || value[uint8_t(c)] < 0) return std::nullopt;
            n = (n << 6) | uint32_t(value[uint8_t(c)]);
        }
        // "SGk=" has one pad, so two bytes come out; two pads leave one byte and none leaves
        // three.
        out += char((n >> 16) & 255);
        if (pad < 2) out += char((n >> 8) & 255);
        if (pad < 1) out += char(n & 255);
    }
    return out;
}

// One stored state of a saved game. Revisions start at 1 for a stored version, so 0 stands for a
// game that was never committed.
struct Version {
    std::string bytes;
    std::string description;
    double playedTimeSeconds = 0;
    int64_t revision = 0;
};

struct StoredGame {
    std::optional<Version> current;
    std::optional<Version> conflict;  // a commit made against an older version than the current one
};

nlohmann::json ToJson(const Version& v) {
    return {{"data", ToBase64(v.bytes)},
            {"description", v.description},
            {"playedTimeSeconds", v.playedTimeSeconds},
            {"revision", v.revision}};
}

// Throws on a missing key, a wrong type or bad data; LoadGame catches this and treats the whole
// file as damaged.
Version FromJson(const nlohmann::json& j) {
    auto bytes = FromBase64(j.at("data").get<std::string>());
    if (!bytes) throw std::runtime_error("saved game data is not base64");
    // A revision written as 1e308 would be converted to an integer it does not fit.
    if (!j.at("revision").is_number_integer()) throw std::runtime_error("saved game revision is no integer");
    return {*bytes, j.at("description").get<std::string>(), j.at("playedTimeSeconds").get<double>(),
            j.at("revision").get<int64_t>()};
}

// A damaged file is set aside and the game starts from an empty saved game, as with the preference store.
StoredGame LoadGame(const std::string& name) {
    StoredGame game;
    auto file = SavedGameFile(name);
    auto text = SaveFiles::ReadText(file);
    // No text is the normal case for a new name and gives an empty game without a warning.
    if (!text) return game;
    try {
        auto doc = nlohmann::json::parse(*text);
        if (doc.contains("current")) game.current = FromJson(doc.at("current"));
        if (doc.contains("conflict")) game.conflict = FromJson(doc.at("conflict"));
        return game;
    } catch (const std::exception& e) {
        auto path = *SaveFiles::PathOf(file);
        auto aside = path;
        aside += ".damaged";
        std::error_code ec;
        std::filesystem::rename(path, aside, ec);
        Log::Warning("Saved game " + name + " is damaged (" + e.what() + "); kept as " + aside.string());
        // A fresh object is returned because game may already hold a current version if only the
        // conflict failed to parse.
        return StoredGame{};
    }
}

bool StoreGame(const std::string& name, const StoredGame& game) {
    // An absent version is left out of the document, so a resolved conflict disappears from the
    // file with the next store.
    nlohmann::json doc = nlohmann::json::object();
    if (game.current) doc["current"] = ToJson(*game.current);
    if (game.conflict) doc["conflict"] = ToJson(*game.conflict);
    return SaveFiles::WriteText(SavedGameFile(name),
                                doc.dump(1, '\t', false, nlohmann::json::error_handler_t::replace) + "\n");
}

Version Resolve(const Version& original, const Version& other, ConflictPolicy policy) {
    switch (policy) {
        case ConflictPolicy::UseOriginal:
            return original;
        case ConflictPolicy::UseMostRecentlySaved:
            return other;
        case ConflictPolicy::UseLongestPlaytime:
            // Equal play times keep the original.
            return other.playedTimeSeconds > original.playedTimeSeconds ? other : original;
    }
    return original;
}

std::vector<std::string> LoadUnlocked() {
    auto text = SaveFiles::ReadText(kAchievementsFile);
    if (!text) return {};
    // Parsing without exceptions yields a discarded value on bad text, which the check below
    // handles together with a wrong shape.
    auto doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.contains("unlocked") || !doc["unlocked"].is_array()) {
        Log::Warning("The achievement record is damaged; unlocks start again");
        return {};
    }
    std::vector<std::string> ids;
    // Entries that are not strings are skipped, and the rest of the list still counts.
    for (const auto& id : doc["unlocked"])
        if (id.is_string()) ids.push_back(id.get<std::string>());
    return ids;
}

// The handle passed along with a failed open: it carries the name and otherwise default values.
SavedGame Unopened(const std::string& name) {
    SavedGame game;
    game.name = name;
    return game;
}

// The final true marks the handle as open, which reading and committing require.
SavedGame Handle(const std::string& name, const Version& v) {
    return {name, v.description, v.playedTimeSeconds, v.revision, true};
}
}  // namespace

const char* SavedGameStatusName(SavedGameStatus status) {
    switch (status) {
        case SavedGameStatus::Success:
            return "Success";
        case SavedGameStatus::AuthenticationError:
            return "AuthenticationError";
        case SavedGameStatus::BadInputError:
            return "BadInputError";
        case SavedGameStatus::InternalError:
            return "InternalError";
        case SavedGameStatus::TimeoutError:
            return "TimeoutError";
    }
    // Reached only by a value outside the enumeration.
    return "InternalError";
}

bool GamesServices::IsValidSavedGameName(const std::string& name) {
    // Refusing a leading dot rules out ".." and hidden files, and the character set below has no
    // slash, so a name cannot leave its folder. "slot-1.bak" passes, "../slot" does not.
    if (name.empty() || name.size() > 100 || name.front() == '.') return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-' || c == '.';
    });
}

void DesktopGamesServices::SignIn(SignInDone done) {
    // Signed-in state changes when the answer runs, not in the call. Answers due in the same tick
    // run in queue order, so an open requested right after SignIn already finds the player signed
    // in.
    answers.Later([this, done = std::move(done)] {
        signedIn = true;
        Log::Info("[GAMES] desktop player signed in");
        if (done) done(true);
    });
}

void DesktopGamesServices::OpenSavedGame(const std::string& name, ConflictPolicy policy, OpenDone done) {
    // An empty callback becomes a no-op, so every path below can call done without checking.
    if (!done) done = [](SavedGameStatus, const SavedGame&) {};
    answers.Later([this, name, policy, done = std::move(done)] {
        // Sign-in and name are checked when the answer runs, so the state at that moment counts.
        if (!signedIn) return done(SavedGameStatus::AuthenticationError, Unopened(name));
        if (!IsValidSavedGameName(name)) return done(SavedGameStatus::BadInputError, Unopened(name));
        StoredGame game = LoadGame(name);
        if (game.current && game.conflict) {
            Version winner = Resolve(*game.current, *game.conflict, policy);
            // The merged version gets a number above both. With current 3 and conflict 4 it
            // becomes 5, so a handle opened at 3 or 4 is now stale and cannot overwrite the merge
            // unnoticed.
            winner.revision = std::max(game.current->revision, game.conflict->revision) + 1;
            game.current = winner;
            game.conflict.reset();
            if (!StoreGame(name, game)) return done(SavedGameStatus::InternalError, Unopened(name));
        }
        // A name with nothing stored opens successfully as an empty game at revision 0, which is
        // the number the first commit is compared with.
        done(SavedGameStatus::Success, game.current ? Handle(name, *game.current) : Handle(name, Version{}));
    });
}

void DesktopGamesServices::ReadSavedGame(const SavedGame& handle, ReadDone done) {
    if (!done) done = [](SavedGameStatus, const std::string&) {};
    answers.Later([this, handle, done = std::move(done)] {
        if (!signedIn) return done(SavedGameStatus::AuthenticationError, "");
        if (!handle.isOpen || !IsValidSavedGameName(handle.name))
            return done(SavedGameStatus::BadInputError, "");
        StoredGame game = LoadGame(handle.name);
        // Returns the current version whatever revision the handle carries; a waiting conflict is
        // not visible here.
        done(SavedGameStatus::Success, game.current ? game.current->bytes : std::string());
    });
}

void DesktopGamesServices::CommitSavedGame(const SavedGame& handle, const std::string& bytes,
                                           const SavedGameUpdate& update, CommitDone done) {
    if (!done) done = [](SavedGameStatus, const SavedGame&) {};
    answers.Later([this, handle, bytes, update, done = std::move(done)] {
        if (!signedIn) return done(SavedGameStatus::AuthenticationError, handle);
        if (!handle.isOpen || !IsValidSavedGameName(handle.name))
            return done(SavedGameStatus::BadInputError, handle);
        StoredGame game = LoadGame(handle.name);
        // Details missing from the update carry over from the handle. The revision 0 is a
        // placeholder until the branch below assigns the real one.
        Version v{bytes, update.description.value_or(handle.description),
                  update.playedTimeSeconds.value_or(handle.playedTimeSeconds), 0};
        int64_t currentRevision = game.current ? game.current->revision : 0;
        // Suppose two handles were opened at revision 3. The first commit matches and makes the
        // current version 4; the second still says 3, so it becomes a conflict with revision
        // max(4, 0) + 1 = 5.
        if (handle.revision == currentRevision) {
            v.revision = currentRevision + 1;
            game.current = v;
        } else {
            // Another write landed since this handle was opened: keep both until the next open decides.
            v.revision = std::max(currentRevision, game.conflict ? game.conflict->revision : 0) + 1;
            game.conflict = v;
        }
        if (!StoreGame(handle.name, game)) return done(SavedGameStatus::InternalError, handle);
        // A commit kept as a conflict also reports Success. The returned handle has the new
        // revision, so further commits should use it instead of the old handle.
        done(SavedGameStatus::Success, Handle(handle.name, v));
    });
}

void DesktopGamesServices::UnlockAchievement(const std::string& id, UnlockDone done) {
    answers.Later([this, id, done = std::move(done)] {
        // A player who is not signed in, or an empty id, gets false and the file is not touched.
        bool ok = signedIn && !id.empty();
        if (ok) {
            auto ids = LoadUnlocked();
            // An achievement that is already unlocked reports success without another write.
            if (std::find(ids.begin(), ids.end(), id) == ids.end()) {
                ids.push_back(id);
                nlohmann::json doc = {{"unlocked", ids}};
                ok = SaveFiles::WriteText(kAchievementsFile,
                                          doc.dump(1, '\t', false, nlohmann::json::error_handler_t::replace));
            }
        }
        if (done) done(ok);
    });
}

bool DesktopGamesServices::IsAchievementUnlocked(const std::string& id) const {
    // Reads the file on each call and needs no sign-in; an unlock that is still queued does not
    // show yet.
    auto ids = LoadUnlocked();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Takes effect at once, unlike an unlock, so an unlock still waiting in the queue is recorded
// after the reset.
void DesktopGamesServices::ResetAchievements() { SaveFiles::Delete(kAchievementsFile); }

void DesktopGamesServices::ShowAchievements() {
    auto ids = LoadUnlocked();
    std::string list;
    for (const auto& id : ids) list += (list.empty() ? "" : ", ") + id;
    Log::Info("[GAMES] achievements unlocked: " + (list.empty() ? std::string("none") : list));
}

// The elapsed time is ignored because answers are counted in ticks.
void DesktopGamesServices::Tick(float) { answers.Tick(); }

void RecordingGamesServices::SignIn(SignInDone done) {
    // The call is logged right away, while the script's outcome is read when the answer runs. A
    // test can therefore still change the outcome in between, but the delay is fixed at the call.
    calls.push_back("SignIn");
    answers.Later(
        [this, done = std::move(done)] {
            signedIn = script.signInSucceeds;
            if (done) done(script.signInSucceeds);
        },
        script.answerFrames);
}

// The policy is ignored and no sign-in is needed; the script alone decides the status, and the
// handle is open only on Success.
void RecordingGamesServices::OpenSavedGame(const std::string& name, ConflictPolicy, OpenDone done) {
    if (!done) done = [](SavedGameStatus, const SavedGame&) {};
    calls.push_back("Open " + name);
    answers.Later(
        [this, name, done = std::move(done)] {
            SavedGame game = Unopened(name);
            game.isOpen = script.openStatus == SavedGameStatus::Success;
            done(script.openStatus, game);
        },
        script.answerFrames);
}

void RecordingGamesServices::ReadSavedGame(const SavedGame& game, ReadDone done) {
    if (!done) done = [](SavedGameStatus, const std::string&) {};
    calls.push_back("Read " + game.name);
    answers.Later(
        [this, name = game.name, done = std::move(done)] {
            auto it = saved.find(name);
            bool ok = script.readStatus == SavedGameStatus::Success;
            // A name without saved bytes gives an empty string, still with the scripted status.
            done(script.readStatus, ok && it != saved.end() ? it->second : std::string());
        },
        script.answerFrames);
}

void RecordingGamesServices::CommitSavedGame(const SavedGame& game, const std::string& bytes,
                                             const SavedGameUpdate&, CommitDone done) {
    if (!done) done = [](SavedGameStatus, const SavedGame&) {};
    calls.push_back("Commit " + game.name);
    answers.Later(
        [this, game, bytes, done = std::move(done)] {
            if (script.commitStatus == SavedGameStatus::Success) {
                // The map keeps the latest bytes for each name, while commits keeps every
                // successful one in order.
                saved[game.name] = bytes;
                commits.push_back({game.name, bytes});
            }
            // The handle comes back as it was passed in, so its revision does not advance here.
            done(script.commitStatus, game);
        },
        script.answerFrames);
}

void RecordingGamesServices::UnlockAchievement(const std::string& id, UnlockDone done) {
    calls.push_back("Unlock " + id);
    answers.Later(
        [this, id, done = std::move(done)] {
            // A repeated unlock still reports success but is listed only once.
            if (script.unlockSucceeds && !IsAchievementUnlocked(id)) unlocked.push_back(id);
            if (done) done(script.unlockSucceeds);
        },
        script.answerFrames);
}

bool RecordingGamesServices::IsAchievementUnlocked(const std::string& id) const {
    return std::find(unlocked.begin(), unlocked.end(), id) != unlocked.end();
}

void RecordingGamesServices::ResetAchievements() {
    calls.push_back("ResetAchievements");
    // Clears the list immediately; the log of calls stays.
    unlocked.clear();
}

void RecordingGamesServices::ShowAchievements() { calls.push_back("ShowAchievements"); }

void RecordingGamesServices::Tick(float) { answers.Tick(); }
