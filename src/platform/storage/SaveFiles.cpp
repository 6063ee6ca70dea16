/*
 * Keeps whole files in the save folder: PathOf turns a name into a path inside it, and the text
 * calls go on to ReadWhole or WriteAtomic with that path. A write goes to a temporary file, is
 * synced, and is then renamed over the target, so a failure before the rename leaves the old file
 * as it was. Outcomes are noted in one process-wide record that feeds the log, the player's notice
 * and AnyWriteFailed. LockFolder holds its lock through an open descriptor and clears leftover
 * temporary files only once it has that lock, so it belongs before the first write.
 */
#include "platform/storage/SaveFiles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <system_error>
#include <utility>

#include "platform/base/Log.h"
#include "platform/base/Paths.h"

namespace fs = std::filesystem;

namespace {
SaveFiles::WriteFault& Fault() {
    static SaveFiles::WriteFault fault;
    return fault;
}

// One write call may take fewer bytes than asked, so the loop moves on by what was accepted. A
// signal that interrupts the call before anything is written only causes a retry.
bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= size_t(n);
    }
    return true;
}

// A later success clears a target from the failing set but leaves the any flag standing until
// ResetFailures.
struct Failures {
    bool any = false;
    bool noticeTaken = false;
    std::optional<std::string> notice;
    std::set<std::string> failing;  // targets whose last write failed: their failure is already logged
};

Failures& Failed() {
    static Failures failures;
    return failures;
}

// A full disk or a read-only folder fails every later save too: the player's log gets it once a target,
// again only after that target was written once more.
void NoteFailure(const fs::path& path, int error) {
    Failures& f = Failed();
    std::string message = "Cannot write " + path.string() + ": " + std::strerror(error);
    // The insert reports false for a target already in the set, which keeps a repeated failure out
    // of the log.
    if (f.failing.insert(path.string()).second) Log::Error(message);
    f.any = true;
    if (!f.notice && !f.noticeTaken)
        f.notice = "Saving failed: " + path.filename().string() + " could not be written (" +
                   std::strerror(error) + "). Progress from now on may be lost.";
}

void NoteSuccess(const fs::path& path) { Failed().failing.erase(path.string()); }

// Two processes writing one store each write their own temporary file; the rename decides.
fs::path TempFor(const fs::path& path) {
    // The process id separates processes and the counter separates writes within one, so two
    // writes of the same target never share a temporary file.
    static std::atomic<unsigned> counter{0};
    fs::path temp = path;
    temp += ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++);
    return temp;
}

// "<store>.tmp.<pid>.<n>": what a write leaves when the game is killed in the middle of it.
bool IsTemporaryName(const std::string& name) {
    // For "prefs.json.tmp.412.0" the tail is "412.0" and its dot is at 3. The last ".tmp." is
    // searched for because a store's own name may contain one.
    auto at = name.rfind(".tmp.");
    if (at == std::string::npos || at == 0) return false;
    std::string tail = name.substr(at + 5);
    auto dot = tail.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == tail.size()) return false;
    return tail.find_first_not_of("0123456789.") == std::string::npos && tail.find('.', dot + 1) == tail.npos;
}

// Only the game holding the folder's lock may do this: another one's temporary files would still be live.
void RemoveStaleTemporaries(const fs::path& dir) {
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        // Direct children have depth 0, so files up to three folders below the save folder are
        // still looked at, and nothing deeper.
        if (it.depth() > 2) it.disable_recursion_pending();
        // Separate error codes keep one unreadable entry or failed removal from ending the walk,
        // which stops on ec.
        std::error_code typeError;
        if (!it->is_regular_file(typeError) || !IsTemporaryName(it->path().filename().string())) continue;
        std::error_code removeError;
        fs::remove(it->path(), removeError);
    }
}

int& LockFd() {
    static int fd = -1;
    return fd;
}

// Makes the rename itself durable: without it a crash right after the rename may bring back the old name.
void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
}  // namespace

std::optional<fs::path> SaveFiles::PathOf(std::string_view name) {
    // A NUL would cut the name short when it reaches the system as a C string, so the file opened
    // would not be the one checked.
    if (name.empty() || name.find('\0') != std::string_view::npos ||
        name.find('\\') != std::string_view::npos)
        return std::nullopt;
    fs::path relative{std::string(name)};
    if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory())
        return std::nullopt;
    // Refuses any "..", even one that would end up back inside. A trailing slash shows up as an
    // empty last part, so "levels/" is refused while "levels/3.xml" passes.
    for (const auto& part : relative)
        if (part == ".." || part == "." || part.empty()) return std::nullopt;
    if (!relative.has_filename()) return std::nullopt;
    return Paths::SaveDir() / relative;
}

std::optional<std::string> SaveFiles::ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file sets the fail bit on text, not the bad bit on in, so it comes back as an empty
    // string and not as a missing file.
    if (in.bad()) return std::nullopt;
    return std::move(text).str();
}

bool SaveFiles::WriteAtomic(const fs::path& path, std::string_view text) {
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    // The temporary file lies beside its target, because a rename cannot replace a file across
    // file systems.
    fs::path temp = TempFor(path);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        NoteFailure(path, errno);
        return false;
    }
    bool failed = false;
    int error = 0;
    // The fault leaves a real half-written temporary file, so the cleanup below runs just as it
    // would on a full disk.
    if (Fault() && Fault()(path)) {
        WriteAll(fd, text.data(), text.size() / 2);
        failed = true;
        error = ENOSPC;
    } else if (!WriteAll(fd, text.data(), text.size()) || ::fsync(fd) != 0) {
        failed = true;
        error = errno;
    }
    // The descriptor is closed on every path, but an earlier error is kept as the one to report.
    if (::close(fd) != 0 && !failed) {
        failed = true;
        error = errno;
    }
    // The data was synced before this point; renaming first could leave the new name on an
    // incomplete file after a crash.
    if (!failed && std::rename(temp.c_str(), path.c_str()) != 0) {
        failed = true;
        error = errno;
    }
    if (failed) {
        fs::remove(temp, ec);
        NoteFailure(path, error);
        return false;
    }
    SyncFolder(path.parent_path());
    NoteSuccess(path);
    return true;
}

std::optional<std::string> SaveFiles::ReadText(std::string_view name) {
    auto path = PathOf(name);
    if (!path) {
        Log::Warning("Refused a save file name outside the save folder: " + std::string(name));
        return std::nullopt;
    }
    return ReadWhole(*path);
}

bool SaveFiles::WriteText(std::string_view name, std::string_view text) {
    auto path = PathOf(name);
    if (!path) {
        Log::Warning("Refused a save file name outside the save folder: " + std::string(name));
        return false;
    }
    return WriteAtomic(*path, text);
}

bool SaveFiles::Exists(std::string_view name) {
    auto path = PathOf(name);
    std::error_code ec;
    return path && fs::is_regular_file(*path, ec);
}

bool SaveFiles::Delete(std::string_view name) {
    auto path = PathOf(name);
    if (!path) return false;
    std::error_code ec;
    // Removing a path would also delete an empty folder, so folders are refused first. A file that
    // was never there counts as deleted.
    if (fs::is_directory(*path, ec)) return false;
    fs::remove(*path, ec);
    return !ec && !fs::exists(*path, ec);
}

void SaveFiles::SetWriteFault(WriteFault fault) { Fault() = std::move(fault); }

bool SaveFiles::Faulted(const fs::path& target) { return Fault() && Fault()(target); }

bool SaveFiles::AnyWriteFailed() { return Failed().any; }

std::optional<std::string> SaveFiles::TakeFailureNotice() {
    Failures& f = Failed();
    if (!f.notice) return std::nullopt;
    // Once taken, no further notice is made in this run, even for another target.
    f.noticeTaken = true;
    return std::exchange(f.notice, std::nullopt);
}

void SaveFiles::ResetFailures() { Failed() = Failures{}; }

std::optional<std::string> SaveFiles::LockFolder(const fs::path& dir) {
    // A flock belongs to the open file, not the process, so a lock this process still held would
    // refuse the new descriptor.
    UnlockFolder();
    std::error_code ec;
    fs::create_directories(dir, ec);
    fs::path file = dir / "platformer.lock";
    // Opened without truncation, since the file may hold the process id of the game that has the
    // lock.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // The first refusal is the reason: the read-only retry of a lock file never made only says it is absent.
    int why = errno;
    if (fd < 0) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        Log::Warning("The save folder " + dir.string() + " cannot be locked (" + std::strerror(why) +
                     "); nothing can be saved there");
        return std::nullopt;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once, because the read and close that follow may overwrite errno.
        int error = errno;
        char holder[32] = {};
        ssize_t n = ::pread(fd, holder, sizeof holder - 1, 0);
        ::close(fd);
        std::string pid = n > 0 ? std::string(holder, size_t(n)) : std::string();
        while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
        std::string who = pid.empty() ? std::string() : " (process " + pid + ")";
        // Any other error does not show that another game holds the folder, so the caller goes on,
        // without a lock.
        if (error != EWOULDBLOCK) return std::nullopt;
        return "another game" + who + " is using the save folder " + dir.string() +
               "; close it first, or start with --save-dir and another folder";
    }
    // Who holds it, for the message of a second instance.
    std::string pid = std::to_string(::getpid());
    // The old text is cut off first: writing "678" over "12345" would otherwise read as "67845". A
    // failure here costs only the name in the message, not the lock.
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) < 0)
        Log::Info("The save folder lock names no process: " + std::string(std::strerror(errno)));
    // The lock lasts as long as this descriptor stays open; closing it in UnlockFolder releases
    // it.
    LockFd() = fd;
    RemoveStaleTemporaries(dir);
    return std::nullopt;
}

void SaveFiles::UnlockFolder() {
    if (LockFd() < 0) return;
    ::close(LockFd());
    LockFd() = -1;
}
