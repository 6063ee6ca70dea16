/*
 * Reads the font table, then opens SDL_ttf fonts on demand and caches them by script, size and
 * weight. Font loads the table if needed, looks in the cache, and otherwise has Open create the
 * font from a memory-mapped file that all sizes share. Failures are cached too, so a missing font
 * costs one attempt. Close releases everything and resets the state, after which the next use
 * loads again.
 */
#include "platform/render/Fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/core/FileContext.h"
#include "platform/core/Reflect.h"
#include "platform/core/SceneLoader.h"

Fonts& Fonts::Get() {
    static Fonts fonts;
    return fonts;
}

void Fonts::Load() {
    // Set before anything can fail, so a failed start is not retried until Close resets it.
    loaded_ = true;
    if (!TTF_WasInit()) {
        if (TTF_Init() != 0) {
            Log::Warning(std::string("text: SDL_ttf did not start: ") + TTF_GetError());
            return;
        }
        startedTtf_ = true;
    }
    ttf_ = true;
    // The position of a name selects the entry, so this order must match the Script enum.
    static const char* names[] = {"Latin", "Cyrillic", "Han", "Hangul", "Devanagari", "Bengali", "Arabic"};
    const std::string source = (Paths::ContentDir() / "fonts.json").string();
    try {
        nlohmann::json j = SceneLoader::ParseFile(source);
        FileContext ctx(source + ": field 'index': ");
        for (auto& f : j.at("fonts")) {
            std::string script = f.at("script").get<std::string>();
            for (int k = 0; k < int(Script::Count); ++k) {
                if (script != names[k]) continue;
                Entry& e = entries_[k];
                e.regular = f.at("regular").get<std::string>();
                e.bold = f.value("bold", e.regular);
                if (f.contains("index"))
                    e.index = int(reflect_detail::ReadWhole(f["index"], 0, INT_MAX, ctx));
                e.hb = f.value("hb", "");
                e.rtl = f.value("rtl", false);
            }
        }
    } catch (const DataError& e) {
        Log::Warning(std::string("text: ") + e.what());
    } catch (const std::exception& e) {
        Log::Warning("text: cannot read " + source + ": " + e.what());
    }
    // A script without a font takes the whole first entry, its index and shaping settings
    // included.
    for (Entry& e : entries_)
        if (e.regular.empty()) e = entries_[0];
}

bool Fonts::available() {
    if (!loaded_) Load();
    return ttf_ && Font(Script::Latin, 16, false);
}

// Does not load the table, so it answers false until available or Font has run.
bool Fonts::rightToLeft(Script script) const { return entries_[int(script)].rtl; }

TTF_Font* Fonts::Font(Script script, int pixelSize, bool bold) {
    if (!loaded_) Load();
    if (!ttf_) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 512);
    // Bit 0 is the weight, the size sits above it and the script starts at bit 32. Size 16 in bold
    // gives 33 in the low half; the clamp to 512 keeps sizes far from the script bits.
    std::uint64_t key = (std::uint64_t(script) << 32) | (std::uint64_t(pixelSize) << 1) | (bold ? 1 : 0);
    auto it = open_.find(key);
    if (it != open_.end()) return it->second;
    const Entry& e = entries_[int(script)];
    TTF_Font* font = Open(bold ? e.bold : e.regular, pixelSize, e.index);
    if (!font && bold) font = Open(e.regular, pixelSize, e.index);
    if (!font) {
        static bool told[int(Script::Count)] = {};
        if (!told[int(script)])
            Log::Warning("text: cannot open the font " + e.regular + ": " + TTF_GetError());
        told[int(script)] = true;
    } else {
        if (!e.hb.empty()) TTF_SetFontScriptName(font, e.hb.c_str());
        if (e.rtl) TTF_SetFontDirection(font, TTF_DIRECTION_RTL);
    }
    // A null is stored as well, so later requests return at the lookup above.
    open_[key] = font;
    return font;
}

TTF_Font* Fonts::Open(const std::string& file, int pixelSize, int index) {
    auto it = files_.find(file);
    if (it == files_.end()) {
        Mapped m;
        int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat st {};
        if (fd < 0 || ::fstat(fd, &st) != 0) {
            SDL_SetError("%s", std::strerror(errno));
        } else if (st.st_size <= 0 || st.st_size > INT_MAX) {
            SDL_SetError("not a font file (%lld bytes)", (long long)st.st_size);
        } else if (void* p = ::mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
                   p == MAP_FAILED) {
            SDL_SetError("%s", std::strerror(errno));
        } else {
            m = {p, size_t(st.st_size)};
        }
        // The mapping stays valid after its descriptor is closed.
        if (fd >= 0) ::close(fd);
        it = files_.emplace(file, m).first;  // a file that failed is not tried again at every size
    }
    if (!it->second.data) return nullptr;
    // The stream only points into the mapping, and the 1 passed below makes SDL_ttf free the
    // stream with the font. The mapping itself stays in files_ for other sizes.
    SDL_RWops* rw = SDL_RWFromConstMem(it->second.data, int(it->second.size));
    return rw ? TTF_OpenFontIndexRW(rw, 1, pixelSize, index) : nullptr;
}

// Fonts go before the mappings because SDL_ttf still reads glyphs from that memory while a font is
// open.
void Fonts::Close() {
    for (auto& [key, font] : open_)
        if (font) TTF_CloseFont(font);
    open_.clear();
    for (auto& [file, m] : files_)
        if (m.data) ::munmap(const_cast<void*>(m.data), m.size);
    files_.clear();
    // SDL_ttf keeps its FreeType library until the last TTF_Quit; a later use starts it again.
    if (startedTtf_ && TTF_WasInit()) TTF_Quit();
    startedTtf_ = false;
    ttf_ = false;
    loaded_ = false;
    for (Entry& e : entries_) e = Entry{};
}
