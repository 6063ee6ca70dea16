#pragma once
#include <string>

#include "platform/core/Object.h"
#include "platform/core/Reflect.h"
#include "services/language/UILanguageHandler.h"

// One loading tip: a picture and its text in Russian, English and, through its handler, the 13 slots.
struct ClipInfo {
    std::string editorTitle;
    std::string textRus;
    std::string textEng;
    Ref<UILanguageHandler> translates;
    std::string image;  // a sprite name

    static void Reflect(Fields<ClipInfo>& f) {
        f("editorTitle", &ClipInfo::editorTitle);
        f("textRus", &ClipInfo::textRus);
        f("textEng", &ClipInfo::textEng);
        f("translates", &ClipInfo::translates);
        f("image", &ClipInfo::image);
    }
};
