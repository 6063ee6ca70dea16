#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/base/Vector.h"
#include "platform/render/RichText.h"

struct SDL_Renderer;
struct SDL_Texture;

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
