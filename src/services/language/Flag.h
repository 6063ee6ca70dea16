#pragma once
#include <string>

#include "platform/core/ReflectDecl.h"

// One flag of the flag button: chosen when `langKey` contains the language code.
struct Flag {
    std::string flagObject;   // the flag's sprite
    std::string textForTest;  // shown instead of the sprite in test mode
    std::string langKey;      // the codes this flag stands for, e.g. "en,ar"

    bool StandsFor(const std::string& lang) const;

    static void Reflect(Fields<Flag>& f);
};
