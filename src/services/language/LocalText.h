#pragma once
#include <string>
#include <vector>

#include "platform/core/ReflectDecl.h"

class UILanguageHandler;

// A text a component writes from code, in Russian, English and the translation slots, so it follows the
// stored language code like the labels do. Without slots it answers English for the table's languages.
struct LocalText {
    std::string rusText;
    std::string endText;
    std::vector<std::string> translates;

    LocalText() = default;
    LocalText(std::string rus, std::string eng) : rusText(std::move(rus)), endText(std::move(eng)) {}

    std::string Get() const;
    static void Reflect(Fields<LocalText>& f);
};

// The text of a lending handler (a container), or the two given texts when the scene wires none.
std::string TranslateBy(const UILanguageHandler* handler, const std::string& rus, const std::string& eng);
