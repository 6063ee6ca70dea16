#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/render/RichText.h"

typedef struct _TTF_Font TTF_Font;

// The fonts of data/fonts.json, opened per script, size and weight on first use.
class Fonts {
public:
    static Fonts& Get();
    ~Fonts() { Close(); }  // whatever is still open at exit
    bool available();      // SDL_ttf started and at least the Latin font opens
    TTF_Font* Font(Script script, int pixelSize, bool bold);
    bool rightToLeft(Script script) const;
    void Close();  // closes every font and the font library it started; safe to call twice

private:
    struct Entry {
        std::string regular, bold, hb;
        int index = 0;
        bool rtl = false;
    };
    // A font file mapped once and its descriptor closed: every size opens from the mapping, so the
    // sizes a level uses cost no descriptor each.
    struct Mapped {
        const void* data = nullptr;
        std::size_t size = 0;
    };
    void Load();
    TTF_Font* Open(const std::string& file, int pixelSize, int index);
    bool loaded_ = false;
    bool ttf_ = false;
    bool startedTtf_ = false;  // SDL_ttf was started here, so Close stops it
    Entry entries_[int(Script::Count)];
    std::unordered_map<std::uint64_t, TTF_Font*> open_;
    std::unordered_map<std::string, Mapped> files_;
};
