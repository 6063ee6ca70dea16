/*
 * Turns each analytics call into a JSON record, hands it to the virtual Write and then keeps it in
 * memory. The desktop form opens its file on the first record and appends one line per record. A
 * failed write never reaches the caller: it is logged and the record still lands in memory.
 * Opening trims what a former run left unfinished, and each failed append is rolled back to the
 * size measured just before it.
 */
#include "platform/services/Analytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>

#include "platform/base/Log.h"
#include "platform/core/Reflect.h"
#include "platform/storage/SaveFiles.h"

void Analytics::DesignEvent(const std::string& category, const std::string& eventType,
                            const std::string& label, int64_t value) {
    Record({{"kind", "design"},
            {"category", category},
            {"eventType", eventType},
            {"label", label},
            {"value", value}});
}

void Analytics::Exception(const std::string& text, bool fatal) {
    Record({{"kind", "exception"}, {"text", text}, {"fatal", fatal}});
}

void Analytics::Timing(const std::string& category, int64_t interval, const std::string& name,
                       const std::string& label) {
    Record({{"kind", "timing"},
            {"category", category},
            {"interval", interval},
            {"name", name},
            {"label", label}});
}

void Analytics::StartTracking() {
    isTracking = true;
    Record({{"kind", "start"}});
}

void Analytics::StopTracking() {
    isTracking = false;
    Record({{"kind", "stop"}});
}

void Analytics::Record(nlohmann::json record) {
    // Write comes first because the next line moves the record away.
    Write(record);
    kept.push_back(std::move(record));
}

DesktopAnalytics::DesktopAnalytics(std::filesystem::path path) : file(std::move(path)) {}

DesktopAnalytics::~DesktopAnalytics() {
    if (fd >= 0) ::close(fd);
}

namespace {
bool WriteAll(int fd, const char* data, size_t size) {
    // A write may take only part of the data, so the loop goes on from where it stopped; a call
    // interrupted by a signal is simply repeated.
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        // A write of zero bytes sets no errno, so one is supplied for the caller's log message.
        if (n == 0) errno = ENOSPC;
        if (n <= 0) return false;
        data += n;
        size -= size_t(n);
    }
    return true;
}

// The length of the file up to and with its last newline: what follows it is a torn line.
off_t WholeLinesLength(int fd, off_t size) {
    // Searches backwards in blocks of up to 4096 bytes. For the five bytes "ab\ncd" the newline is
    // at index 2, so the result is 3 and "cd" counts as torn.
    char buf[4096];
    off_t end = size;
    while (end > 0) {
        off_t from = end > off_t(sizeof buf) ? end - off_t(sizeof buf) : 0;
        ssize_t n = ::pread(fd, buf, size_t(end - from), from);
        if (n <= 0) return size;  // unreadable: leave it as it is
        for (ssize_t k = n - 1; k >= 0; --k)
            if (buf[k] == '\n') return from + k + 1;
        end = from;
    }
    // No newline anywhere means the whole file is one torn line, so nothing of it is kept.
    return 0;
}
}  // namespace

bool DesktopAnalytics::OpenFile() {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    // Append mode puts each write at the current end of the file, which still holds after a cut by
    // ftruncate.
    fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    // The main descriptor is write-only, so looking for the last newline needs a second one opened
    // for reading.
    int reader = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (reader >= 0 && ::fstat(reader, &st) == 0 && st.st_size > 0) {
        off_t whole = WholeLinesLength(reader, st.st_size);
        if (whole < st.st_size) {
            if (::ftruncate(fd, whole) == 0)
                Log::Warning("Analytics: cut a torn last line off " + file.string());
            else
                Log::Warning("Analytics: " + file.string() +
                             " ends in a torn line that cannot be cut: " + std::strerror(errno));
        }
    }
    if (reader >= 0) ::close(reader);
    return true;
}

void DesktopAnalytics::Write(const nlohmann::json& record) {
    // After a failed open the file is not tried again for the life of this object.
    if (unwritable) return;
    if (fd < 0 && !OpenFile()) {
        Log::Warning("Analytics cannot write " + file.string() + "; reports stay in memory");
        unwritable = true;
        return;
    }
    // The wall clock goes into the file only: what a run keeps in memory stays reproducible.
    nlohmann::json line = record;
    line["utc"] = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::system_clock::now().time_since_epoch())
                      .count();
    // Without indentation the record stays on one line, and invalid UTF-8 is replaced instead of
    // making dump throw.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    struct stat st {};
    // The size to return to if the append fails; -1 means it is unknown and no rollback is tried.
    off_t before = ::fstat(fd, &st) == 0 ? st.st_size : -1;
    bool written = false;
    if (SaveFiles::Faulted(file)) {
        // A simulated fault writes half the line and reports a full disk, so the rollback below
        // runs on a real partial line.
        WriteAll(fd, text.data(), text.size() / 2);
        errno = ENOSPC;
    } else {
        written = WriteAll(fd, text.data(), text.size());
    }
    if (written) {
        writeFailing = false;
        return;
    }
    // Saved now because ftruncate may change errno before the message is built.
    int error = errno;
    // Half a line is worse than none: the next run could not read past it.
    if (before >= 0 && ::ftruncate(fd, before) != 0) before = -1;
    // Only the first of a row of failures is logged; a successful write arms the message again.
    if (!writeFailing)
        Log::Error("Analytics: a report could not be written to " + file.string() + " (" +
                   std::strerror(error) + ")" + (before < 0 ? "; the file may end in a torn line" : "") +
                   "; it stays in memory");
    writeFailing = true;
}
