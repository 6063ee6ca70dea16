#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Vector.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

enum class Script { Latin, Cyrillic, Han, Hangul, Devanagari, Bengali, Arabic, Count };

// One stretch of rich text with one look.
struct TextRun {
    std::string text;
    float size = 16;
    Color color = Color::white();
    bool bold = false;
    bool colored = false;  // an explicit <color>, which the caller's colour does not replace
};

namespace text {
// <b>..</b>, <size=N> / <size='N'>..</size>, <color=#RRGGBB[AA]>..</color>; anything else stays literal.
std::vector<TextRun> ParseRich(std::string_view source, float size, Color color);
Script ScriptOf(char32_t codepoint);  // neutral characters (spaces, digits, punctuation) report Latin
bool IsNeutral(char32_t codepoint);
std::string StripTags(std::string_view source);
}  // namespace text

// The fonts of data/fonts.json, opened per script, size and weight on first use.
class Fonts {
public:
    static Fonts& Get();
    bool available();  // SDL_ttf started and at least the Latin font opens
    TTF_Font* Font(Script script, int pixelSize, bool bold);
    bool rightToLeft(Script script) const;
    void Close();  // before TTF_Quit

private:
    struct Entry {
        std::string regular, bold, hb;
        int index = 0;
        bool rtl = false;
    };
    void Load();
    bool loaded_ = false;
    bool ttf_ = false;
    Entry entries_[int(Script::Count)];
    std::unordered_map<std::uint64_t, TTF_Font*> open_;
};

// Lays out and draws rich text on one renderer, keeping a texture per (font, size, weight, piece of text).
class TextPainter {
public:
    explicit TextPainter(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // Draws within the box starting at (x, y) of width w; align 0 left, 1 centre, 2 right. Lines are split
    // on '\n'; with rich false the tags are drawn as written. Returns the size drawn.
    Vector2 Draw(const std::string& source, float x, float y, float w, float fontSize, Color color, int align,
                 float rotation = 0, bool rich = true);
    size_t cachedTextures() const { return cache_.size(); }
    void Trim();  // drops textures unused for a while

private:
    struct Cached {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        std::uint64_t lastUse = 0;
    };
    const Cached* Piece(Script script, int size, bool bold, const std::string& utf8);
    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Cached> cache_;
    std::uint64_t frame_ = 0;
};
