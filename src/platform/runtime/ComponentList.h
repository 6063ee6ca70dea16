#pragma once
#include <map>
#include <ostream>
#include <string>
#include <vector>

// Every registered component type, grouped by the source folder that registered it (--list-components).
class ComponentList {
public:
    // The folder under src/ of a registering source file ("hero" for ".../src/hero/Character.cpp");
    // empty when the file lies outside a src/ folder.
    static std::string FolderOf(const std::string& source);
    // Folder -> type names, both sorted; types without a folder under "".
    static std::map<std::string, std::vector<std::string>> ByFolder();
    // One folder a line, its types indented below it.
    static void Print(std::ostream& out);
};
