#include "platform/storage/SaveFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/base/Log.h"
#include "platform/base/Paths.h"

namespace fs = std::filesystem;

namespace {
SaveFiles::WriteFault& Fault() {
    static SaveFiles::WriteFault fault;
    return fault;
}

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

// Makes the rename itself durable: without it a crash right after the rename may bring back the old name.
void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
}  // namespace

std::optional<fs::path> SaveFiles::PathOf(std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos ||
        name.find('\\') != std::string_view::npos)
        return std::nullopt;
    fs::path relative{std::string(name)};
    if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory())
        return std::nullopt;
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
    if (in.bad()) return std::nullopt;
    return std::move(text).str();
}

bool SaveFiles::WriteAtomic(const fs::path& path, std::string_view text) {
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    fs::path temp = path;
    temp += ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("Cannot write " + path.string() + ": " + std::strerror(errno));
        return false;
    }
    bool failed = false;
    int error = 0;
    if (Fault() && Fault()(path)) {
        WriteAll(fd, text.data(), text.size() / 2);
        failed = true;
        error = ENOSPC;
    } else if (!WriteAll(fd, text.data(), text.size()) || ::fsync(fd) != 0) {
        failed = true;
        error = errno;
    }
    if (::close(fd) != 0 && !failed) {
        failed = true;
        error = errno;
    }
    if (!failed && std::rename(temp.c_str(), path.c_str()) != 0) {
        failed = true;
        error = errno;
    }
    if (failed) {
        fs::remove(temp, ec);
        Log::Error("Cannot write " + path.string() + ": " + std::strerror(error));
        return false;
    }
    SyncFolder(path.parent_path());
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
    if (fs::is_directory(*path, ec)) return false;
    fs::remove(*path, ec);
    return !ec && !fs::exists(*path, ec);
}

void SaveFiles::SetWriteFault(WriteFault fault) { Fault() = std::move(fault); }
