// What keeps the player's stores whole when the disk, the folder or a second game gets in the way.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>

#include "platform/base/LogDiskSpace.h"
#include "platform/render/DrawList.h"
#include "platform/services/PlatformServices.h"
#include "storage_test_support.h"

namespace {
using SaveGuardTest = SaveFolderTest;

// Counts matching lines, not matches: a line that holds the part twice adds 1. The tests here need
// the number, to tell a message logged once from one repeated at every failure.
int Count(const std::vector<std::pair<Log::Level, std::string>>& lines, const std::string& part) {
    int n = 0;
    for (const auto& [level, text] : lines) n += text.find(part) != std::string::npos;
    return n;
}

TEST_F(SaveGuardTest, AFailingSaveIsLoggedOnceToldOnceAndMarksTheRun) {
    SaveFiles::SetWriteFault([](const std::filesystem::path&) { return true; });
    Prefs::SetInt("coinsCollected", 5);
    // Three rounds of failures stand for a game that keeps trying to save. Every call must report
    // false, while the log gets one line per target.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(SaveFiles::WriteText("level3.xml", "<root/>"));
        EXPECT_FALSE(Prefs::Save());
    }
    // The full path is part of the search, so a failure to write the preferences file does not add
    // to this count.
    EXPECT_EQ(Count(lines, "Cannot write " + (dir / "level3.xml").string()), 1);
    EXPECT_EQ(Count(lines, "Preferences not saved"), 1);
    EXPECT_TRUE(SaveFiles::AnyWriteFailed());

    auto notice = SaveFiles::TakeFailureNotice();
    ASSERT_TRUE(notice);
    // Within the loop level3.xml fails before the preferences do, and it is the file the notice
    // names.
    EXPECT_NE(notice->find("level3.xml"), std::string::npos) << *notice;
    EXPECT_FALSE(SaveFiles::TakeFailureNotice()) << "the player is told once a run";

    // Written again, the target's next failure is news and is logged again; the run stays marked.
    SaveFiles::SetWriteFault(nullptr);
    EXPECT_TRUE(SaveFiles::WriteText("level3.xml", "<root/>"));
    SaveFiles::SetWriteFault([](const std::filesystem::path&) { return true; });
    EXPECT_FALSE(SaveFiles::WriteText("level3.xml", "<root/>"));
    // One line from the loop and one from the failure after the successful write, which made the
    // target count as healthy again.
    EXPECT_EQ(Count(lines, "Cannot write " + (dir / "level3.xml").string()), 2);
    EXPECT_FALSE(SaveFiles::TakeFailureNotice());
    EXPECT_TRUE(SaveFiles::AnyWriteFailed());
}

TEST_F(SaveGuardTest, TheNoticeShowsOnScreenForAWhile) {
    float dt = 0.5f;
    PlatformSystem system([&] { return dt; });
    system.OnUpdate();
    // The draw list keeps items until it is cleared, so it is emptied before a render whose output
    // is checked.
    DrawList::UI().Clear();
    system.OnRender(0);
    EXPECT_TRUE(DrawList::UI().items().empty()) << "nothing to tell";

    SaveFiles::SetWriteFault([](const std::filesystem::path&) { return true; });
    EXPECT_FALSE(SaveFiles::WriteText("level3.xml", "<root/>"));
    system.OnUpdate();
    system.OnRender(0);
    bool shown = false;
    for (const auto& item : DrawList::UI().items())
        shown = shown || (item.kind == DrawItem::Kind::Text && item.text.find("Saving failed") == 0);
    EXPECT_TRUE(shown);

    // Starting at 0 and including the end gives one update more than the notice time needs: for N
    // whole seconds at 0.5 s that is 2N + 1 updates, or N + 0.5 seconds.
    for (float t = 0; t <= PlatformSystem::kNoticeSeconds; t += dt) system.OnUpdate();
    DrawList::UI().Clear();
    system.OnRender(0);
    EXPECT_TRUE(DrawList::UI().items().empty()) << "the notice goes after a few seconds";
}

TEST_F(SaveGuardTest, TemporaryFilesAreThisProcesssOwnAndNeverLeftBehind) {
    // Another game's half-written temporary file of the same store is neither used nor harmed.
    std::filesystem::create_directories(dir);
    const std::string other = "prefs.json.tmp";
    std::ofstream(dir / other) << "half";
    SaveFiles::SetWriteFault([](const std::filesystem::path&) { return true; });
    EXPECT_FALSE(SaveFiles::WriteAtomic(dir / "prefs.json", "{}"));
    SaveFiles::SetWriteFault(nullptr);
    EXPECT_TRUE(SaveFiles::WriteAtomic(dir / "prefs.json", "{}"));
    // Exactly two names: neither the failed write nor the successful one left a temporary file of
    // its own.
    EXPECT_EQ(FilesInDir(), (std::vector<std::string>{"prefs.json", other}));
    EXPECT_EQ(FileText(dir / other), "half");
}

TEST_F(SaveGuardTest, ASecondGameOnTheFolderIsRefused) {
    std::filesystem::create_directories(dir);
    // flock locks belong to an open file: a second open stands in for the second process.
    int other = ::open((dir / "platformer.lock").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    // Writes a process number into the lock file, as its holder would; the refusal is expected to
    // quote it.
    ASSERT_EQ(::write(other, "4242", 4), 4);
    // LockFolder returns a message when the folder is refused and nothing when it is now held, so
    // an empty result means success.
    auto refused = SaveFiles::LockFolder(dir);
    ASSERT_TRUE(refused);
    EXPECT_NE(refused->find("process 4242"), std::string::npos) << *refused;
    EXPECT_NE(refused->find(dir.string()), std::string::npos) << *refused;
    ::close(other);

    // What a killed game left half written goes once this game holds the folder; stores stay.
    std::ofstream(dir / "prefs.json.tmp.999.0") << "half";
    std::ofstream(dir / "prefs.json") << "{}";
    // Closing the other descriptor released its flock, although the lock file itself is still
    // there. Taking the lock also removes the leftover prefs.json.tmp.999.0, which is checked
    // next.
    EXPECT_FALSE(SaveFiles::LockFolder(dir)) << "free again once the other game is gone";
    EXPECT_EQ(FilesInDir(), (std::vector<std::string>{"platformer.lock", "prefs.json"}));
    int third = ::open((dir / "platformer.lock").c_str(), O_RDWR);
    // flock treats a second open as a rival even within one process, so this attempt fails while
    // LockFolder's own descriptor is open.
    EXPECT_NE(::flock(third, LOCK_EX | LOCK_NB), 0) << "and held by this one now";
    ::close(third);
    // The lock belongs to the process, not to the fixture's folder, so it is given back before the
    // test ends.
    SaveFiles::UnlockFolder();
}

TEST_F(SaveGuardTest, LogFileStopsGrowingWhenTheDiskIsNearlyFull) {
    std::filesystem::create_directories(dir);
    std::uint64_t free = 1ull << 30;
    // The probe reads the local variable by reference, so changing free later acts like a disk
    // that fills up while the log is open.
    LogDiskSpace::SetFreeSpaceProbe([&](int) { return std::optional<std::uint64_t>(free); });
    Log::SetFile((dir / "log.txt").string());
    Log::Info("first line");
    // One byte under the reserve, the smallest shortage that should stop the file. The 400 lines
    // that follow are 46 characters plus the index, 19490 in total before line ends, enough to
    // reach the next look at the disk.
    free = LogDiskSpace::kReserveBytes - 1;
    // The disk is asked again only every few kilobytes.
    for (int i = 0; i < 400; ++i)
        Log::Info("a line of the level, repeated to fill the log " + std::to_string(i));
    Log::Info("never written");
    Log::SetFile("");
    // Taken out before the test returns, because the probe refers to a local variable.
    LogDiskSpace::SetFreeSpaceProbe(nullptr);
    std::string text = FileText(dir / "log.txt");
    EXPECT_EQ(text.find("first line"), 0u);
    EXPECT_NE(text.find("log.txt stops here"), std::string::npos);
    EXPECT_EQ(text.find("never written"), std::string::npos);
    EXPECT_LT(text.size(), 20000u);
    EXPECT_TRUE(Logged(Log::Level::Info, "never written")) << "the other sinks still get every line";
}
}  // namespace
