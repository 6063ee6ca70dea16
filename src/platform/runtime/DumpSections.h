#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

// Parts of the platform and of the game add their own state to the --dump file ("prefs", "device", ...).
class DumpSections {
public:
    using Writer = std::function<nlohmann::json()>;
    static void Add(const std::string& name, Writer writer);  // replaces a section of the same name
    static void WriteAll(nlohmann::json& dump);
};
