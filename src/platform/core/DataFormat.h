#pragma once
#include <filesystem>
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// The one written form of the data files, so an edit shows in a diff as the lines it changes:
// two-space indent, one key a line; short lists and small plain objects of plain values on one line
// ("position": [1, 2], {"template": ..., "each": true}); long number lists wrapped; layout rows one a line.
// Objects that are scene objects or components (they have "type", "name", "template", "id", "components",
// "children" or "objects") always take one key a line. Keys keep the order the file gives them.
class DataFormat {
public:
    static constexpr int kWidth = 110;

    static std::string Write(const nlohmann::ordered_json& doc);
    // The written form of a file's text; DataError naming `source` when it is not JSON.
    static std::string Canonical(const std::string& text, const std::string& source);

    // Every .json file of the given files and folders (folders searched through), in path order.
    static std::vector<std::filesystem::path> Files(const std::vector<std::string>& paths);
    // Rewrites the files in the written form, or with `check` only lists those not in it on `out`.
    // Returns 0 when all are (now) in the form, 1 when a check found some or a file could not be read
    // or written (named on `err`).
    static int Run(const std::vector<std::string>& paths, bool check, std::ostream& out, std::ostream& err);
};
