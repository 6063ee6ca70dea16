/*
 * Groups the registered types by the source folder under src/ that declares them, then prints each
 * folder with its names in sorted order.
 */
#include "platform/runtime/ComponentList.h"

#include <algorithm>

#include "platform/core/Reflect.h"

std::string ComponentList::FolderOf(const std::string& source) {
    std::string file = source;
    std::replace(file.begin(), file.end(), '\\', '/');
    // The last src/ of the path: the tree itself may sit under a folder called src.
    size_t start = file.rfind("/src/");
    if (start != std::string::npos)
        start += 5;
    else if (file.starts_with("src/"))
        start = 4;
    else
        return "";
    // A file directly in src/ has its last slash just before start, so it yields "" too;
    // "C:\app\src\platform\core\A.cpp" gives "platform/core".
    size_t end = file.rfind('/');
    return end > start ? file.substr(start, end - start) : "";
}

std::map<std::string, std::vector<std::string>> ComponentList::ByFolder() {
    std::map<std::string, std::vector<std::string>> folders;
    // Types without a folder share the "" key, which the map orders first.
    for (const TypeInfo* t : TypeRegistry::Get().All()) folders[FolderOf(t->source)].push_back(t->name);
    for (auto& [folder, names] : folders) std::sort(names.begin(), names.end());
    return folders;
}

void ComponentList::Print(std::ostream& out) {
    for (const auto& [folder, names] : ByFolder()) {
        out << (folder.empty() ? "(no folder)" : folder) << "\n";
        for (const auto& name : names) out << "  " << name << "\n";
    }
}
