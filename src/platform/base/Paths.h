#pragma once
#include <filesystem>
#include <string>
#include <vector>

// Where the game reads its content and keeps the player's files.
class Paths {
public:
    // The content roots, searched in order: a file in an earlier root hides the same file in a later one.
    // The game has one (data/ of the repository, or --content); the tests put their fixture content in
    // front of data/. An empty list means data/.
    static const std::vector<std::filesystem::path>& ContentRoots();
    static void SetContentRoots(std::vector<std::filesystem::path> roots);
    // The game's own content folder: the last root, the one every other root falls back to.
    static const std::filesystem::path& ContentDir();
    static void SetContentDir(const std::filesystem::path& dir);  // that folder as the only root

    // The save folder: --save-dir, else $XDG_DATA_HOME/platformer, else ~/.local/share/platformer.
    // Created on first use.
    static const std::filesystem::path& SaveDir();
    static void SetSaveDir(const std::filesystem::path& dir);
    static std::filesystem::path DefaultSaveDir();

    // A content file by its path relative to the roots ("scenes/index.json"): in the first root that has
    // it, else where the game's own folder would hold it.
    static std::filesystem::path Content(const std::string& relative);
    // A content file's path relative to the root that holds it ("scenes/menu.json"), as messages name it;
    // a file outside every root keeps its own path.
    static std::string ContentRelative(const std::filesystem::path& file);
};
