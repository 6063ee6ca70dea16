#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Whole-text files in the save folder. Names come from data (level numbers, saved-game names), so every
// name is checked to stay inside the folder; writes go to a temporary file that replaces the old one only
// once it is complete on disk.
class SaveFiles {
public:
    // The file a name stands for, or nothing when the name would leave the save folder (absolute, "..",
    // empty, a folder name).
    static std::optional<std::filesystem::path> PathOf(std::string_view name);

    static std::optional<std::string> ReadText(std::string_view name);
    static bool WriteText(std::string_view name, std::string_view text);
    static bool Exists(std::string_view name);
    static bool Delete(std::string_view name);  // true when the file is gone afterwards

    // The atomic write itself, for callers that already hold a checked path.
    static bool WriteAtomic(const std::filesystem::path& path, std::string_view text);
    static std::optional<std::string> ReadWhole(const std::filesystem::path& path);

    // Tests stand in a full disk: when the fault answers true for a target, the write stops half way
    // and fails as a full disk would.
    using WriteFault = std::function<bool(const std::filesystem::path& target)>;
    static void SetWriteFault(WriteFault fault);
    static bool Faulted(const std::filesystem::path& target);  // other writers in the save folder obey it too

    // Whether a write failed during this run (the game then ends with status 1), and the player's notice
    // of the first failure, handed out once.
    static bool AnyWriteFailed();
    static std::optional<std::string> TakeFailureNotice();
    static void ResetFailures();  // tests: a fresh run

    // One game process a save folder: an advisory lock on "platformer.lock" held until exit. Nothing when
    // the lock is taken; the message says which process holds the folder. A folder where no lock file can
    // be made (read-only) is not locked: nothing can be written there anyway.
    static std::optional<std::string> LockFolder(const std::filesystem::path& dir);
    static void UnlockFolder();
};
