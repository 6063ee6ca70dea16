#pragma once
#include <string>

#include "platform/core/ReflectDecl.h"
#include "services/language/UILanguageHandler.h"

// One answer button of a portrait-dialog question.
struct QustionAnswer {
    std::string text_eng;
    std::string text_rus;
    Ref<UILanguageHandler> text;  // the answer's 13 translations
    bool rightAnswer = false;

    static void Reflect(Fields<QustionAnswer>& f);
};
