/*
 * Keeps named writer callbacks in one map and, for a dump, runs them in name order, storing each
 * result under its name.
 */
#include "platform/runtime/DumpSections.h"

#include <map>

#include "platform/core/Reflect.h"

namespace {
std::map<std::string, DumpSections::Writer>& Sections() {
    // Built on first use, so static initialisers in other source files can add sections in
    // whatever order they run.
    static std::map<std::string, DumpSections::Writer> sections;
    return sections;
}
}  // namespace

void DumpSections::Add(const std::string& name, Writer writer) { Sections()[name] = std::move(writer); }

void DumpSections::WriteAll(nlohmann::json& dump) {
    for (auto& [name, writer] : Sections()) dump[name] = writer();
}
