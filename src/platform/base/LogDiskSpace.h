#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

// log.txt gives way to the saves: it stops growing once its disk is nearly full, so the last free space
// is left for the preference store and the snapshots.
class LogDiskSpace {
public:
    static constexpr std::uint64_t kReserveBytes = 16ull << 20;
    enum class Verdict { Write, StopNow, Stopped };
    // Whether a line of `bytes` may go to the log file open as `fd`. StopNow comes once, the first time the
    // disk is too full: the log then writes its last line, which says so. A new file starts afresh.
    static Verdict Check(int fd, std::size_t bytes);
    static const char* StopLine();

    // The free bytes on the disk of `fd`; tests stand in a nearly full disk.
    using FreeSpace = std::function<std::optional<std::uint64_t>(int fd)>;
    static void SetFreeSpaceProbe(FreeSpace probe);
};
