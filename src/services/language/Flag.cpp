#include "services/language/Flag.h"

#include "platform/core/Reflect.h"

// A substring search: "ar" is found in "en,ar", and an empty code is found in every key.
bool Flag::StandsFor(const std::string& lang) const { return langKey.find(lang) != std::string::npos; }

void Flag::Reflect(Fields<Flag>& f) {
    f("flagObject", &Flag::flagObject);
    f("textForTest", &Flag::textForTest);
    f("langKey", &Flag::langKey);
}
