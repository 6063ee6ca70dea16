#include "platform/render/Fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/core/Reflect.h"

Fonts& Fonts::Get() {
    static Fonts fonts;
    return fonts;
}

void Fonts::Load() {
    loaded_ = true;
    if (!TTF_WasInit()) {
        if (TTF_Init() != 0) {
            Log::Warning(std::string("text: SDL_ttf did not start: ") + TTF_GetError());
            return;
        }
        startedTtf_ = true;
    }
    ttf_ = true;
    static const char* names[] = {"Latin", "Cyrillic", "Han", "Hangul", "Devanagari", "Bengali", "Arabic"};
    std::ifstream in(Paths::ContentDir() / "fonts.json");
    try {
        nlohmann::json j = nlohmann::json::parse(in);
        for (auto& f : j.at("fonts")) {
            std::string script = f.at("script").get<std::string>();
            for (int k = 0; k < int(Script::Count); ++k) {
                if (script != names[k]) continue;
                Entry& e = entries_[k];
                e.regular = f.at("regular").get<std::string>();
                e.bold = f.value("bold", e.regular);
                e.index = f.value("index", 0);
                e.hb = f.value("hb", "");
                e.rtl = f.value("rtl", false);
            }
        }
    } catch (const std::exception& e) {
        Log::Warning(std::string("text: cannot read data/fonts.json: ") + e.what());
    }
    for (Entry& e : entries_)
        if (e.regular.empty()) e = entries_[0];
}

bool Fonts::available() {
    if (!loaded_) Load();
    return ttf_ && Font(Script::Latin, 16, false);
}

bool Fonts::rightToLeft(Script script) const { return entries_[int(script)].rtl; }

TTF_Font* Fonts::Font(Script script, int pixelSize, bool bold) {
    if (!loaded_) Load();
    if (!ttf_) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 512);
    std::uint64_t key = (std::uint64_t(script) << 32) | (std::uint64_t(pixelSize) << 1) | (bold ? 1 : 0);
    auto it = open_.find(key);
    if (it != open_.end()) return it->second;
    const Entry& e = entries_[int(script)];
    TTF_Font* font = TTF_OpenFontIndex((bold ? e.bold : e.regular).c_str(), pixelSize, e.index);
    if (!font && bold) font = TTF_OpenFontIndex(e.regular.c_str(), pixelSize, e.index);
    if (!font) {
        static bool told[int(Script::Count)] = {};
        if (!told[int(script)])
            Log::Warning("text: cannot open the font " + e.regular + ": " + TTF_GetError());
        told[int(script)] = true;
    } else {
        if (!e.hb.empty()) TTF_SetFontScriptName(font, e.hb.c_str());
        if (e.rtl) TTF_SetFontDirection(font, TTF_DIRECTION_RTL);
    }
    open_[key] = font;
    return font;
}

void Fonts::Close() {
    for (auto& [key, font] : open_)
        if (font) TTF_CloseFont(font);
    open_.clear();
    // SDL_ttf keeps its FreeType library until the last TTF_Quit; a later use starts it again.
    if (startedTtf_ && TTF_WasInit()) TTF_Quit();
    startedTtf_ = false;
    ttf_ = false;
    loaded_ = false;
    for (Entry& e : entries_) e = Entry{};
}
