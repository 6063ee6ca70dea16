#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

class UILanguageHandler;

// One text in Russian, English and the translation slots.
struct StringToString {
    std::string engVar;
    std::string rusVar;
    Ref<UILanguageHandler> translates;

    std::string getString() const;
    static void Reflect(Fields<StringToString>& f);
};
