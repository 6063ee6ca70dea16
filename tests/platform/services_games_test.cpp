/*
 * Checks sign-in, saved games and achievements against the desktop service, which keeps its data
 * in the save folder, and against a recording double that answers from a script. Requests take a
 * callback and the answer arrives during a later Tick, so the fixture's helpers send a request,
 * tick frames until the callback has run and return the result as a plain value. A saved game is
 * used in the order sign in, open, then read or commit with the handle that open gave. Tests about
 * persistence build a second service on the same folder to stand for the next run.
 */
#include <optional>

#include "platform/services/GamesServices.h"
#include "storage_test_support.h"

namespace {
class GamesServicesTest : public SaveFolderTest {
protected:
    // Ticks frames until the answer arrives; the number of frames it took is the answer's latency.
    template <class Pred>
    int FramesUntil(GamesServices& s, Pred done, int limit = 10) {
        // Ticks before asking, so the smallest result is 1 even if the answer was already there;
        // -1 means that limit frames went by without one.
        for (int frame = 1; frame <= limit; ++frame) {
            s.Tick(1.f / 60.f);
            if (done()) return frame;
        }
        return -1;
    }

    void SignIn(GamesServices& s) {
        bool answered = false;
        // The callback writes to a local of this helper, so the answer has to come while
        // FramesUntil is still ticking. The same holds for Open, Commit and Read below.
        s.SignIn([&](bool) { answered = true; });
        FramesUntil(s, [&] { return answered; });
    }

    SavedGame Open(GamesServices& s, const std::string& name, ConflictPolicy policy,
                   SavedGameStatus* status = nullptr) {
        // The optional marks the arrival of the answer, not its success: a refused open also
        // delivers a SavedGame, and the refusal shows in the status. If no answer comes, status
        // keeps the caller's value, which is why callers preset it to something other than what
        // they expect.
        std::optional<SavedGame> game;
        s.OpenSavedGame(name, policy, [&](SavedGameStatus st, const SavedGame& g) {
            if (status) *status = st;
            game = g;
        });
        FramesUntil(s, [&] { return game.has_value(); });
        return game.value_or(SavedGame{});
    }

    SavedGameStatus Commit(GamesServices& s, const SavedGame& game, const std::string& bytes,
                           double playedTime) {
        std::optional<SavedGameStatus> status;
        SavedGameUpdate update;
        update.playedTimeSeconds = playedTime;
        s.CommitSavedGame(game, bytes, update, [&](SavedGameStatus st, const SavedGame&) { status = st; });
        FramesUntil(s, [&] { return status.has_value(); });
        // No answer within the frame limit reads as TimeoutError, so a comparison with Success
        // fails instead of passing by accident.
        return status.value_or(SavedGameStatus::TimeoutError);
    }

    std::string Read(GamesServices& s, const SavedGame& game) {
        std::optional<std::string> bytes;
        s.ReadSavedGame(game, [&](SavedGameStatus st, const std::string& b) {
            EXPECT_EQ(st, SavedGameStatus::Success);
            bytes = b;
        });
        FramesUntil(s, [&] { return bytes.has_value(); });
        return bytes.value_or("<no answer>");
    }
};

TEST_F(GamesServicesTest, SignInAnswersOnALaterFrame) {
    DesktopGamesServices games;
    std::optional<bool> result;
    games.SignIn([&](bool ok) { result = ok; });
    EXPECT_FALSE(result.has_value()) << "never inside the call";
    EXPECT_FALSE(games.IsSignedIn());
    EXPECT_EQ(FramesUntil(games, [&] { return result.has_value(); }), 1);
    EXPECT_TRUE(*result);
    EXPECT_TRUE(games.IsSignedIn());
}

TEST_F(GamesServicesTest, SignedOutPlayerCannotUseSavedGamesOrAchievements) {
    DesktopGamesServices games;
    SavedGameStatus status = SavedGameStatus::Success;
    Open(games, "kq_cloud_game_save", ConflictPolicy::UseLongestPlaytime, &status);
    EXPECT_EQ(status, SavedGameStatus::AuthenticationError);
    std::optional<bool> unlocked;
    games.UnlockAchievement("ach_first_blood", [&](bool ok) { unlocked = ok; });
    FramesUntil(games, [&] { return unlocked.has_value(); });
    // Comparing the optional itself covers both mistakes: an unlock that succeeds and one that is
    // not answered at all.
    EXPECT_EQ(unlocked, false);
    EXPECT_TRUE(FilesInDir().empty()) << "nothing written for a signed-out player";
}

TEST_F(GamesServicesTest, CloudCopyRoundTripsIntoTheNextRun) {
    const std::string save = "GameSave;Coins:120;Last:5;AdBlock:0;HP:1;EP:0;IP:2;EC:3";
    {
        // The service lives in its own block so that it is destroyed before the next one starts;
        // what nextRun reads must then have come from disk.
        DesktopGamesServices games;
        SignIn(games);
        SavedGame game = Open(games, "kq_cloud_game_save", ConflictPolicy::UseLongestPlaytime);
        ASSERT_TRUE(game.isOpen);
        EXPECT_EQ(Read(games, game), "") << "a new saved game is empty";
        EXPECT_EQ(Commit(games, game, save, 0), SavedGameStatus::Success);
    }
    EXPECT_TRUE(std::filesystem::exists(dir / "games/saved/kq_cloud_game_save.json"));

    DesktopGamesServices nextRun;
    SignIn(nextRun);
    SavedGame game = Open(nextRun, "kq_cloud_game_save", ConflictPolicy::UseLongestPlaytime);
    EXPECT_EQ(Read(nextRun, game), save);

    // Any bytes, not only text.
    const std::string bytes("\0\xff\x01 bytes", 9);
    // The bytes were built with an explicit length of 9 (three control or high bytes plus the 6
    // characters of " bytes"); without it the string would end at the leading NUL. This checks
    // that the JSON file can carry a NUL and bytes that are not valid UTF-8.
    EXPECT_EQ(Commit(nextRun, game, bytes, 0), SavedGameStatus::Success);
    EXPECT_EQ(Read(nextRun, Open(nextRun, "kq_cloud_game_save", ConflictPolicy::UseOriginal)), bytes);
}

TEST_F(GamesServicesTest, OverlappingWritesAreSettledByTheConflictPolicy) {
    // Two scene changes each open the saved game before either commits; the later commit conflicts.
    const struct {
        ConflictPolicy policy;
        // Played times in seconds, passed with the commits of "first" and "second". The last two
        // rows give the longer time to the loser, which shows that those policies ignore it.
        double firstPlayed, secondPlayed;
        const char* winner;
    } cases[] = {
        {ConflictPolicy::UseLongestPlaytime, 100, 50, "first"},
        {ConflictPolicy::UseLongestPlaytime, 50, 100, "second"},
        {ConflictPolicy::UseMostRecentlySaved, 100, 50, "second"},
        {ConflictPolicy::UseOriginal, 50, 100, "first"},
    };
    int n = 0;
    for (const auto& c : cases) {
        // The cases share one save folder, so each takes its own name, slot0 to slot3, and starts
        // without a saved game.
        const std::string name = "slot" + std::to_string(n++);
        DesktopGamesServices games;
        SignIn(games);
        SavedGame a = Open(games, name, c.policy);
        SavedGame b = Open(games, name, c.policy);
        EXPECT_EQ(Commit(games, a, "first", c.firstPlayed), SavedGameStatus::Success);
        // Handle b was opened before a's commit, so it rests on an outdated state. The commit
        // still answers Success, because the conflict is settled by the next open rather than
        // here. In the first row that open compares 100 with 50 and keeps "first".
        EXPECT_EQ(Commit(games, b, "second", c.secondPlayed), SavedGameStatus::Success);

        SavedGame settled = Open(games, name, c.policy);
        EXPECT_EQ(Read(games, settled), c.winner) << name;
        // Once settled the choice is final, whatever the next open asks for.
        EXPECT_EQ(Read(games, Open(games, name, ConflictPolicy::UseMostRecentlySaved)), c.winner) << name;
        // A commit on the settled handle is a plain write again.
        EXPECT_EQ(Commit(games, settled, "third", 1), SavedGameStatus::Success);
        // UseOriginal is the telling choice here: were a conflict still pending, it would bring
        // back the earlier content. The played time of 1 is also shorter than the times before it,
        // so "third" wins as a plain write and not by playtime.
        EXPECT_EQ(Read(games, Open(games, name, ConflictPolicy::UseOriginal)), "third") << name;
    }
}

TEST_F(GamesServicesTest, SavedGameNamesCannotReachOutsideTheirFolder) {
    DesktopGamesServices games;
    SignIn(games);
    for (const char* name : {"../prefs", "a/b", "", ".hidden", "name with space"}) {
        SavedGameStatus status = SavedGameStatus::Success;
        SavedGame game = Open(games, name, ConflictPolicy::UseOriginal, &status);
        EXPECT_EQ(status, SavedGameStatus::BadInputError) << name;
        // Open hands back a closed handle after a refusal. Setting isOpen by hand gets past that
        // flag, so Commit has to check the name again by itself.
        game.isOpen = true;  // even a forged handle is refused
        EXPECT_EQ(Commit(games, game, "x", 0), SavedGameStatus::BadInputError) << name;
    }
    // This is where "../prefs" would land when resolved from games/saved.
    EXPECT_FALSE(std::filesystem::exists(dir / "games/prefs.json"));
    // Not even the folder exists, so the names are refused before any directory is made.
    EXPECT_FALSE(std::filesystem::exists(dir / "games"));
}

TEST_F(GamesServicesTest, DamagedSavedGameIsSetAsideAndStartsEmpty) {
    // JSON cut off in the middle, as an interrupted write would leave it. The name matches the
    // file that the desktop service uses for this saved game.
    SaveFiles::WriteText("games/saved/kq_cloud_game_save.json", "{\"current\": {\"data\": ");
    DesktopGamesServices games;
    SignIn(games);
    SavedGameStatus status = SavedGameStatus::InternalError;
    SavedGame game = Open(games, "kq_cloud_game_save", ConflictPolicy::UseLongestPlaytime, &status);
    EXPECT_EQ(status, SavedGameStatus::Success);
    EXPECT_EQ(Read(games, game), "");
    // The unreadable content is kept under another name instead of being overwritten, while the
    // player goes on with an empty saved game.
    EXPECT_TRUE(std::filesystem::exists(dir / "games/saved/kq_cloud_game_save.json.damaged"));
    EXPECT_TRUE(Logged(Log::Level::Warning, "damaged"));
}

TEST_F(GamesServicesTest, UnlocksPersistAndResetClearsThem) {
    {
        DesktopGamesServices games;
        SignIn(games);
        int answers = 0;
        for (const char* id : {"ach_killer", "ach_killer", "AllAchievements"})
            games.UnlockAchievement(id, [&](bool ok) { answers += ok; });
        // The counter adds 1 for a successful answer and 0 for a refusal, so 3 is reached only if
        // the repeated ach_killer succeeds as well.
        FramesUntil(games, [&] { return answers == 3; });
        EXPECT_EQ(answers, 3) << "unlocking twice is no error";
        games.ShowAchievements();
        EXPECT_TRUE(Logged(Log::Level::Info, "ach_killer, AllAchievements"));
    }
    DesktopGamesServices nextRun;
    // No sign-in happens in this run: looking up and resetting achievements work without one,
    // unlike unlocking.
    EXPECT_TRUE(nextRun.IsAchievementUnlocked("ach_killer"));
    EXPECT_FALSE(nextRun.IsAchievementUnlocked("ach_other"));
    nextRun.ResetAchievements();
    EXPECT_FALSE(nextRun.IsAchievementUnlocked("ach_killer"));
}

TEST_F(GamesServicesTest, RecordingDoubleAnswersAsScripted) {
    RecordingGamesServices games;
    games.script.signInSucceeds = false;
    games.script.answerFrames = 3;
    std::optional<bool> signedIn;
    games.SignIn([&](bool ok) { signedIn = ok; });
    EXPECT_EQ(FramesUntil(games, [&] { return signedIn.has_value(); }), 3);
    EXPECT_EQ(signedIn, false);
    EXPECT_FALSE(games.IsSignedIn());

    // Restores the scripted defaults, including the answer delay. The double goes on to open,
    // commit and read although its sign-in failed, so a test does not have to sign in first.
    games.script = {};
    games.script.commitStatus = SavedGameStatus::TimeoutError;
    SavedGame game = Open(games, "kq_cloud_game_save", ConflictPolicy::UseLongestPlaytime);
    EXPECT_EQ(Commit(games, game, "GameSave;Coins:1", 0), SavedGameStatus::TimeoutError);
    EXPECT_TRUE(games.commits.empty()) << "a failed commit stores nothing";
    games.script.commitStatus = SavedGameStatus::Success;
    EXPECT_EQ(Commit(games, game, "GameSave;Coins:2", 0), SavedGameStatus::Success);
    EXPECT_EQ(Read(games, game), "GameSave;Coins:2");

    games.UnlockAchievement("ach_killer", nullptr);
    // The unlock was sent with a null callback, which the double accepts, so the wait watches its
    // list of unlocked ids instead.
    FramesUntil(games, [&] { return !games.unlocked.empty(); });
    EXPECT_EQ(games.unlocked, std::vector<std::string>{"ach_killer"});
    // Calls are recorded whatever their outcome: the commit that timed out is listed too, while
    // commits holds stored ones.
    EXPECT_EQ(games.calls, (std::vector<std::string>{"SignIn", "Open kq_cloud_game_save",
                                                     "Commit kq_cloud_game_save", "Commit kq_cloud_game_save",
                                                     "Read kq_cloud_game_save", "Unlock ach_killer"}));

    RecordingGamesServices already;
    already.script.alreadySignedIn = true;
    EXPECT_TRUE(already.IsSignedIn());
}
}  // namespace
