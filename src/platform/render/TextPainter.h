#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/base/Vector.h"
#include "platform/render/RichText.h"

struct SDL_Surface;
class FrameCanvas;

// Lays out and draws rich text on a canvas, keeping each piece's glyph image (by font, size, weight and
// text) and each text's layout until the text, its size or its colour changes.
class TextPainter {
public:
    explicit TextPainter(FrameCanvas& canvas);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // Draws within the box starting at (x, y) of width w; align 0 left, 1 centre, 2 right. Lines are split
    // on '\n'; with rich false the tags are drawn as written. Returns the size drawn.
    Vector2 Draw(const std::string& source, float x, float y, float w, float fontSize, Color color, int align,
                 float rotation = 0, bool rich = true);
    // The size Draw gives the same text, from the same kept layout.
    Vector2 Size(const std::string& source, float fontSize, Color color, bool rich = true);
    size_t cachedTextures() const { return pieces_.size(); }
    std::size_t cachedBytes() const { return pieceBytes_; }
    static constexpr std::size_t kPieceBudget = 4u << 20;
    void Trim();                                      // drops pieces and layouts unused for a while
    FrameCanvas& canvas() const { return *canvas_; }  // shape baking draws glyphs on its own canvas a moment
    void SetCanvas(FrameCanvas& canvas) { canvas_ = &canvas; }

    struct Line;

private:
    const std::vector<Line>& Lines(const std::string& source, float fontSize, Color color, bool rich);

    struct PieceKey {
        Script script;
        int size;
        bool bold;
        std::string text;
    };
    struct PieceView {
        Script script;
        int size;
        bool bold;
        std::string_view text;
    };
    struct Cached {
        SDL_Surface* surface = nullptr;
        std::uint64_t id = 0;
        std::uint64_t lastUse = 0;
    };
    struct PieceHash {
        using is_transparent = void;
        std::size_t operator()(const PieceView& k) const;
        std::size_t operator()(const PieceKey& k) const {
            return (*this)(PieceView{k.script, k.size, k.bold, k.text});
        }
    };
    struct PieceEq {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return a.script == b.script && a.size == b.size && a.bold == b.bold &&
                   std::string_view(a.text) == std::string_view(b.text);
        }
    };
    struct LayoutKey {
        std::string source;
        float fontSize;
        std::uint32_t colour;
        bool rich, real;
    };
    struct LayoutView {
        std::string_view source;
        float fontSize;
        std::uint32_t colour;
        bool rich, real;
    };
    struct LayoutHash {
        using is_transparent = void;
        std::size_t operator()(const LayoutView& k) const;
        std::size_t operator()(const LayoutKey& k) const {
            return (*this)(LayoutView{k.source, k.fontSize, k.colour, k.rich, k.real});
        }
    };
    struct LayoutEq {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return std::string_view(a.source) == std::string_view(b.source) && a.fontSize == b.fontSize &&
                   a.colour == b.colour && a.rich == b.rich && a.real == b.real;
        }
    };
    struct Layout {
        std::vector<Line> lines;
        std::uint64_t lastUse = 0;
    };

    const Cached* Piece(Script script, int size, bool bold, const std::string& utf8);
    FrameCanvas* canvas_;
    std::uint64_t owner_;
    std::uint64_t nextId_ = 0;
    std::unordered_map<PieceKey, Cached, PieceHash, PieceEq> pieces_;
    std::unordered_map<LayoutKey, Layout, LayoutHash, LayoutEq> layouts_;
    std::uint64_t frame_ = 0;
    std::size_t pieceBytes_ = 0;
};
