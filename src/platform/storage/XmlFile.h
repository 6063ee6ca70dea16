#pragma once
#include <pugixml.hpp>
#include <string_view>

// XML documents kept in the save folder (the level snapshots): written whole and atomically, indented,
// without a declaration; a file that does not parse is reported with its position.
class XmlFile {
public:
    static bool Save(std::string_view name, const pugi::xml_document& doc);
    static bool Load(std::string_view name, pugi::xml_document& doc);  // false: missing or not well-formed
};
