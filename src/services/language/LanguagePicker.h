#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// Once per install, takes the language code from the device's system language.
class LanguagePicker : public Behaviour {
public:
    std::string LangKey = "Dromm'sLangKeyForOblin";

    // The code stored for a system language (its English name): a translation slot's code, "ru", or "en".
    static std::string CodeForSystemLanguage(const std::string& systemLanguage);

    static void Reflect(Fields<LanguagePicker>& f);

    void Start() override;
};
