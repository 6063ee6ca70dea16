/*
 * Holds the content roots and the save folder in function-local statics and resolves paths against
 * them. The root list is never empty, which the calls to back() rely on. The save folder is
 * settled at the first SaveDir call unless SetSaveDir has set one before.
 */
#include "platform/base/Paths.h"

#include <cstdlib>
#include <system_error>

namespace {
std::vector<std::filesystem::path>& Roots() {
    static std::vector<std::filesystem::path> roots{"data"};
    return roots;
}
std::filesystem::path& SavePath() {
    static std::filesystem::path path;
    return path;
}
}  // namespace

const std::vector<std::filesystem::path>& Paths::ContentRoots() { return Roots(); }

void Paths::SetContentRoots(std::vector<std::filesystem::path> roots) {
    if (roots.empty()) roots.emplace_back("data");
    Roots() = std::move(roots);
}

const std::filesystem::path& Paths::ContentDir() { return Roots().back(); }
void Paths::SetContentDir(const std::filesystem::path& dir) { SetContentRoots({dir}); }

std::filesystem::path Paths::DefaultSaveDir() {
    // A variable that is set but empty counts as unset.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "platformer";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "platformer";
    return std::filesystem::temp_directory_path() / "platformer";
}

const std::filesystem::path& Paths::SaveDir() {
    std::filesystem::path& path = SavePath();
    // path refers to the stored value itself, so it shows what SetSaveDir has just assigned.
    if (path.empty()) SetSaveDir(DefaultSaveDir());
    return path;
}

void Paths::SetSaveDir(const std::filesystem::path& dir) {
    std::error_code ec;
    // A failure to create the folder is not reported here, and the path is kept all the same.
    std::filesystem::create_directories(dir, ec);
    SavePath() = dir;
}

std::filesystem::path Paths::Content(const std::string& relative) {
    const auto& roots = Roots();
    std::error_code ec;
    // The last root is left out of the search: it is the answer when no earlier root has the file,
    // whether or not the file exists there.
    for (size_t i = 0; i + 1 < roots.size(); ++i)
        if (auto file = roots[i] / relative; std::filesystem::exists(file, ec)) return file;
    return roots.back() / relative;
}

std::string Paths::ContentRelative(const std::filesystem::path& file) {
    for (const auto& root : Roots()) {
        // Compares the paths as text, without touching the disk: "data/scenes/menu.json" under
        // "data" gives "scenes/menu.json". A result that starts with ".." lies outside this root.
        auto relative = file.lexically_normal().lexically_relative(root.lexically_normal());
        if (!relative.empty() && *relative.begin() != "..") return relative.generic_string();
    }
    return file.generic_string();
}
