#include "platform/base/Paths.h"

#include <cstdlib>
#include <system_error>

namespace {
std::filesystem::path& ContentPath() {
    static std::filesystem::path path = "data";
    return path;
}
std::filesystem::path& SavePath() {
    static std::filesystem::path path;
    return path;
}
}  // namespace

const std::filesystem::path& Paths::ContentDir() { return ContentPath(); }
void Paths::SetContentDir(const std::filesystem::path& dir) { ContentPath() = dir; }

std::filesystem::path Paths::DefaultSaveDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "platformer";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "platformer";
    return std::filesystem::temp_directory_path() / "platformer";
}

const std::filesystem::path& Paths::SaveDir() {
    std::filesystem::path& path = SavePath();
    if (path.empty()) SetSaveDir(DefaultSaveDir());
    return path;
}

void Paths::SetSaveDir(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    SavePath() = dir;
}

std::filesystem::path Paths::Content(const std::string& relative) { return ContentDir() / relative; }
