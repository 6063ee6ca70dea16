/*
 * Decides line by line whether the log file may grow. Check measures the free space at a
 * descriptor's first line and again after about 16 KiB more; once the disk is too full it refuses
 * further lines until the descriptor changes or a probe is set.
 */
#include "platform/base/LogDiskSpace.h"

#include <sys/statvfs.h>

namespace {
// The disk is asked again after this much was written, not at every line.
constexpr std::size_t kProbeEvery = 16 << 10;

struct State {
    int fd = -1;
    bool stopped = false;
    std::size_t sinceProbe = 0;
    bool probed = false;
    LogDiskSpace::FreeSpace probe;
};

State& S() {
    static State state;
    return state;
}

std::optional<std::uint64_t> FreeBytes(int fd) {
    if (S().probe) return S().probe(fd);
    struct statvfs st {};
    if (::fstatvfs(fd, &st) != 0) return std::nullopt;
    // f_bavail counts the blocks open to unprivileged users, in units of f_frsize.
    return std::uint64_t(st.f_bavail) * st.f_frsize;
}
}  // namespace

LogDiskSpace::Verdict LogDiskSpace::Check(int fd, std::size_t bytes) {
    State& s = S();
    if (fd != s.fd) {
        s.fd = fd;
        s.stopped = false;
        s.probed = false;
        s.sinceProbe = 0;
    }
    if (s.stopped) return Verdict::Stopped;
    s.sinceProbe += bytes;
    if (s.probed && s.sinceProbe < kProbeEvery) return Verdict::Write;
    s.probed = true;
    s.sinceProbe = 0;
    std::optional<std::uint64_t> free = FreeBytes(fd);
    // Free space that cannot be read counts as enough. Otherwise the line must leave the reserve
    // untouched.
    if (!free || *free >= kReserveBytes + bytes) return Verdict::Write;
    s.stopped = true;
    return Verdict::StopNow;
}

const char* LogDiskSpace::StopLine() {
    return "error: the disk is nearly full; log.txt stops here so the saves keep the space left";
}

void LogDiskSpace::SetFreeSpaceProbe(FreeSpace probe) {
    S().probe = std::move(probe);
    S().fd = -1;  // probe afresh
}
