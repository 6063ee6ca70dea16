/*
 * Resolves a text pair for the stored language, borrowing the other languages from a handler.
 */
#include "services/language/StringToString.h"

#include <vector>

#include "platform/core/Codecs.h"
#include "platform/core/Reflect.h"
#include "services/language/DrommSystem.h"
#include "services/language/UILanguageHandler.h"

// Russian and English come from this struct even when a handler is set; without one, every other
// code answers engVar.
std::string StringToString::getString() const {
    return DrommSystem::GetTranslate(translates ? translates->translates : std::vector<std::string>{}, rusVar,
                                     engVar);
}

void StringToString::Reflect(Fields<StringToString>& f) {
    f("engVar", &StringToString::engVar);
    f("rusVar", &StringToString::rusVar);
    f("translates", &StringToString::translates);
}
