/*
 * Resolves texts written from code through DrommSystem, reading the stored language anew at each
 * call.
 */
#include "services/language/LocalText.h"

#include "platform/core/Reflect.h"
#include "services/language/DrommSystem.h"
#include "services/language/UILanguageHandler.h"

std::string LocalText::Get() const { return DrommSystem::GetTranslate(translates, rusText, endText); }

void LocalText::Reflect(Fields<LocalText>& f) {
    f("rusText", &LocalText::rusText);
    f("endText", &LocalText::endText);
    f("translates", &LocalText::translates);
}

// Only the handler's slots are used, never its own rusText or endText; a null handler gives an
// empty array, so "fr" answers eng.
std::string TranslateBy(const UILanguageHandler* handler, const std::string& rus, const std::string& eng) {
    return DrommSystem::GetTranslate(handler ? handler->translates : std::vector<std::string>{}, rus, eng);
}
