#pragma once
#include <filesystem>
#include <string>

// Where the game reads its content and keeps the player's files.
class Paths {
public:
    // The content folder (data/ of the repository, or --content).
    static const std::filesystem::path& ContentDir();
    static void SetContentDir(const std::filesystem::path& dir);

    // The save folder: --save-dir, else $XDG_DATA_HOME/platformer, else ~/.local/share/platformer.
    // Created on first use.
    static const std::filesystem::path& SaveDir();
    static void SetSaveDir(const std::filesystem::path& dir);
    static std::filesystem::path DefaultSaveDir();

    // A content file by its path relative to the content folder ("scenes/index.json").
    static std::filesystem::path Content(const std::string& relative);
};
