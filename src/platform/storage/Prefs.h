#pragma once
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// The player's key-value store: ints, floats and strings under opaque keys (they come from level data and
// never become paths). Reads come from memory; Save writes one file in the save folder, atomically, and only
// when something changed. Used before Open, it opens the save folder's store.
class Prefs {
public:
    static int GetInt(const std::string& key, int def = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float def = 0);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& def = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static bool Save();  // false when the write failed; the changes stay pending for the next Save

    // The engine opens the store at start and closes it at quit (which saves what is pending).
    static void Open(const std::filesystem::path& dir);
    static void Close();
    static std::filesystem::path FilePath();
    static nlohmann::json Dump();  // every key with its value, for the --dump file

    // The values of a store file's text, or nothing when it is no store at all (not JSON, not an object,
    // nested far deeper than a store). A store with keys Save would not have written keeps the others;
    // `dropped` names each key or section left out. Either way the file is set aside as damaged.
    using Value = std::variant<int, float, std::string>;
    struct Parsed {
        std::map<std::string, Value> values;
        std::vector<std::string> dropped;
    };
    static std::optional<Parsed> ParseStore(const std::string& text);
};
