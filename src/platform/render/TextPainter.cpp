/*
 * Draws rich text onto a FrameCanvas from two caches, one of laid-out lines and one of glyph
 * images in memory. Draw and Size both go through Lines, which runs Layout only when text, size,
 * colour or mode is new; Draw then asks Piece for each image and passes it to the canvas with an
 * identifying key. Layout also reorders lines that read from right to left before measuring them.
 * Both caches stamp entries with the current frame, and Trim evicts old ones and then moves the
 * frame on, so it belongs after a frame's drawing.
 */
#include "platform/render/TextPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/render/Fonts.h"
#include "platform/render/FrameCanvas.h"
#include "platform/render/TextMeasure.h"

using text::Next;

namespace {
// One piece of a laid-out line: same look, same script.
struct TextPiece {
    std::string text;
    Script script = Script::Latin;
    int size = 16;
    bool bold = false;
    Color color;
    float w = 0, h = 0;
    float above = 0;  // from the image's top to the baseline
};
}  // namespace

// Nested in the public part of the class so that the file's free functions can build and return it
// through the alias below.
struct TextPainter::Line {
    std::vector<TextPiece> pieces;
    float w = 0, h = 0;
    float baseline = 0;  // from the line's top
};
using Line = TextPainter::Line;

namespace {

// Glyphs that reach above the font's ascent (stacked accents) grow the image upwards, moving its baseline.
float ExtraAbove(TTF_Font* font, const std::string& s, int imageH) {
    // Zero or less means the glyphs fit the normal height, and the scan over the string is
    // skipped.
    int spare = imageH - TTF_FontHeight(font);
    if (spare <= 0) return 0;
    int top = 0;
    for (size_t i = 0; i < s.size();) {
        int minX, maxX, minY, maxY, advance;
        if (TTF_GlyphMetrics32(font, Uint32(Next(s, i)), &minX, &maxX, &minY, &maxY, &advance) == 0)
            top = std::max(top, maxY);
    }
    return float(std::clamp(top - TTF_FontAscent(font), 0, spare));
}

float EstimateWidth(const std::string& s, int size) {
    float w = 0;
    for (size_t i = 0; i < s.size();) {
        char32_t cp = Next(s, i);
        Script sc = text::ScriptOf(cp);
        w += (sc == Script::Han || sc == Script::Hangul) ? float(size) : float(size) * 0.55f;
    }
    return w;
}

// Where the string's last letter (not a space, digit or mark) ends; 0 when it has none.
size_t EndOfLastLetter(const std::string& s) {
    // A byte offset, taken after Next has moved past the letter: "Esc: " gives 3.
    size_t end = 0;
    for (size_t i = 0; i < s.size();)
        if (!text::IsNeutral(Next(s, i))) end = i;
    return end;
}

// A line whose first word is in a right-to-left script reads from the right: when it has words in more
// pieces than one (a key name in it, a coloured word), the pieces go right to left, and the spaces and
// marks after a left-to-right word stay on the sentence's side. Each piece keeps its own direction.
void OrderRightToLeft(std::vector<TextPiece>& pieces, const Fonts& fonts) {
    auto rtl = [&](const TextPiece& p) { return fonts.rightToLeft(p.script); };
    auto worded = [](const TextPiece& p) { return EndOfLastLetter(p.text) > 0; };
    // The first piece with a letter decides the direction, so leading digits or marks don't make
    // the line left to right.
    auto first = std::find_if(pieces.begin(), pieces.end(), worded);
    // With a single worded piece there is no word order to change, and the font's own direction
    // handles the inside of the piece.
    if (first == pieces.end() || !rtl(*first) || std::count_if(pieces.begin(), pieces.end(), worded) < 2)
        return;
    const Script sentence = first->script;
    std::vector<TextPiece> ordered;
    for (TextPiece& p : pieces) {
        // Right-to-left pieces are not split. For the others, 0 means no letters and the full
        // length means nothing trails, so both stay whole as well.
        size_t end = rtl(p) ? 0 : EndOfLastLetter(p.text);
        if (end == 0 || end == p.text.size()) {
            ordered.push_back(std::move(p));
            continue;
        }
        // Copied before p is shortened, so the tail keeps the size, weight and colour; it takes
        // the sentence's script and with it that script's font.
        TextPiece tail = p;
        tail.text = p.text.substr(end);
        tail.script = sentence;
        p.text.resize(end);
        ordered.push_back(std::move(p));
        ordered.push_back(std::move(tail));
    }
    // Draw places pieces from left to right, so the first to be read must come last. A, "Esc ", B
    // becomes B, " ", "Esc", A.
    std::reverse(ordered.begin(), ordered.end());
    pieces = std::move(ordered);
}

std::vector<Line> Layout(const std::string& source, float fontSize, Color color, bool real, bool rich) {
    // Starts with one line, so an empty source still has a height.
    std::vector<Line> lines(1);
    std::vector<TextRun> runs;
    if (rich) {
        runs = text::ParseRich(source, fontSize, color);
    } else {
        runs.emplace_back();
        runs.back().text = source;
        runs.back().size = fontSize;
        runs.back().color = color;
    }
    for (const TextRun& run : runs) {
        int size = std::max(1, int(std::lround(run.size)));
        size_t i = 0;
        while (i < run.text.size()) {
            size_t start = i;
            char32_t cp = Next(run.text, i);
            if (cp == '\n') {
                lines.emplace_back();
                continue;
            }
            Script sc = text::ScriptOf(cp);
            auto& pieces = lines.back().pieces;
            bool neutral = text::IsNeutral(cp);
            // A piece grows only while size, weight and colour stay the same, because it is later
            // rendered as one image with one tint.
            if (!pieces.empty() && pieces.back().size == size && pieces.back().bold == run.bold &&
                pieces.back().color == run.color && (neutral || pieces.back().script == sc)) {
                pieces.back().text.append(run.text, start, i - start);
            } else {
                TextPiece p;
                p.text = run.text.substr(start, i - start);
                p.script = sc;
                p.size = size;
                p.bold = run.bold;
                p.color = run.color;
                pieces.push_back(std::move(p));
            }
        }
    }
    for (Line& line : lines) {
        // Before measuring, because splitting creates new pieces and a tail may use another font
        // than the word it came from.
        OrderRightToLeft(line.pieces, Fonts::Get());
        // Fonts of different scripts and sizes share the line's baseline, not its bottom.
        float below = 0;
        for (TextPiece& p : line.pieces) {
            int w = 0, h = 0;
            TTF_Font* font = real ? Fonts::Get().Font(p.script, p.size, p.bold) : nullptr;
            if (font && TTF_SizeUTF8(font, p.text.c_str(), &w, &h) == 0) {
                p.w = float(w);
                p.h = float(h);
                p.above = float(TTF_FontAscent(font)) + ExtraAbove(font, p.text, h);
            } else {
                // The estimate keeps the same proportions for all scripts: size 20 gives a height
                // of 24, with 19 above the baseline and 5 below.
                p.w = EstimateWidth(p.text, p.size);
                p.h = float(p.size) * 1.2f;
                p.above = float(p.size) * 0.95f;
            }
            line.w += p.w;
            line.baseline = std::max(line.baseline, p.above);
            below = std::max(below, p.h - p.above);
        }
        line.h = line.pieces.empty() ? fontSize * 1.2f : line.baseline + below;
    }
    return lines;
}
Vector2 SizeOf(const std::vector<Line>& lines) {
    Vector2 size;
    for (const Line& line : lines) {
        size.x = std::max(size.x, line.w);
        size.y += line.h;
    }
    return size;
}
}  // namespace

namespace {
// Starts at 1 and numbers are not reused, so a new painter can't be taken for a destroyed one.
std::uint64_t NextOwner() {
    static std::uint64_t owners = 0;
    return ++owners;
}
// Feeding shifted copies of h back in makes the result depend on the order in which the fields are
// mixed.
std::size_t Mix(std::size_t h, std::size_t v) {
    return h ^ (v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2));
}
}  // namespace

// Setting the top bit keeps these owner numbers apart from any number without it.
TextPainter::TextPainter(FrameCanvas& canvas) : canvas_(&canvas), owner_(NextOwner() | (1ull << 63)) {}

TextPainter::~TextPainter() {
    for (auto& [key, c] : pieces_)
        if (c.surface) SDL_FreeSurface(c.surface);
}

// The overload for stored keys forwards here, so a key and a view of the same piece hash alike;
// lookup by view depends on that.
std::size_t TextPainter::PieceHash::operator()(const PieceView& k) const {
    std::size_t h = std::hash<std::string_view>()(k.text);
    return Mix(Mix(Mix(h, std::size_t(k.script)), std::size_t(k.size)), k.bold);
}

std::size_t TextPainter::LayoutHash::operator()(const LayoutView& k) const {
    std::size_t h = std::hash<std::string_view>()(k.source);
    h = Mix(Mix(h, std::hash<float>()(k.fontSize)), k.colour);
    // Packs the two flags into 0 to 3, so each combination mixes in a different value.
    return Mix(h, std::size_t(k.rich) * 2 + std::size_t(k.real));
}

const TextPainter::Cached* TextPainter::Piece(Script script, int size, bool bold, const std::string& utf8) {
    // Looking up by view avoids copying the text on a hit; the owning key is built only when the
    // piece is stored.
    auto it = pieces_.find(PieceView{script, size, bold, utf8});
    if (it != pieces_.end()) {
        it->second.lastUse = frame_;
        return it->second.surface ? &it->second : nullptr;
    }
    Cached c;
    c.lastUse = frame_;
    // A piece rendered again after eviction gets a new number, so its canvas key differs from the
    // one used for the freed image.
    c.id = ++nextId_;
    if (TTF_Font* font = Fonts::Get().Font(script, size, bold)) {
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255})) {
            // Brings the image to one pixel format; the conversion may fail and leave null, which
            // is then cached as a failure.
            c.surface = s->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? s
                            : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
            // The original is freed only when it isn't the surface being kept.
            if (c.surface != s) SDL_FreeSurface(s);
        }
    }
    // Trim subtracts the same product, so the two formulas must stay equal. A pitch of 400 and 30
    // rows count as 12000 bytes.
    if (c.surface) pieceBytes_ += std::size_t(c.surface->pitch) * std::size_t(c.surface->h);
    auto& slot = pieces_[PieceKey{script, size, bold, utf8}] = c;
    return slot.surface ? &slot : nullptr;
}

void TextPainter::Trim() {
    // Pieces the frame drew stay; the rest go oldest first once the count or the bytes run over.
    if (pieces_.size() >= 2048 || pieceBytes_ > kPieceBudget) {
        std::vector<std::pair<std::uint64_t, const PieceKey*>> old;
        // Works because frame_ advances only at the end: what was drawn since the last Trim still
        // carries the current number.
        for (auto& [key, c] : pieces_)
            if (c.lastUse != frame_) old.push_back({c.lastUse, &key});
        std::sort(old.begin(), old.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        // Holds copies of the keys, as the pointers in old lead into the very nodes the second
        // loop erases.
        std::vector<PieceKey> gone;
        std::size_t count = pieces_.size();
        for (auto& [use, key] : old) {
            // The list is sorted by age, so once both limits are met and this piece is at most 120
            // frames old, the later ones can stay too. A started sweep thus also clears whatever
            // is older than that.
            if (count < 2048 && pieceBytes_ <= kPieceBudget && frame_ - use <= 120) break;
            const Cached& c = pieces_.find(*key)->second;
            // Subtracted at once, so the next round's test already sees the smaller total.
            if (c.surface) pieceBytes_ -= std::size_t(c.surface->pitch) * std::size_t(c.surface->h);
            gone.push_back(*key);
            --count;
        }
        for (const PieceKey& key : gone) {
            auto it = pieces_.find(key);
            if (it->second.surface) SDL_FreeSurface(it->second.surface);
            pieces_.erase(it);
        }
    }
    // Layouts are checked after the step, so one used in the frame just ended has age 1. They hold
    // text rather than image pointers, so evicting pieces leaves them usable.
    ++frame_;
    if (layouts_.size() >= 1024)
        std::erase_if(layouts_, [&](const auto& l) { return frame_ - l.second.lastUse > 120; });
}

const std::vector<Line>& TextPainter::Lines(const std::string& source, float fontSize, Color color,
                                            bool rich) {
    // Part of the key, so estimated layouts are not reused once real glyphs can be measured.
    bool real = Fonts::Get().available();
    // The laid-out pieces carry their colour, so it has to be in the key; colours that quantise
    // alike share a layout.
    std::uint32_t colour = FrameCanvas::Quantise(color);
    auto found = layouts_.find(LayoutView{source, fontSize, colour, rich, real});
    if (found == layouts_.end())
        found = layouts_
                    .emplace(LayoutKey{source, fontSize, colour, rich, real},
                             Layout{::Layout(source, fontSize, color, real, rich), 0})
                    .first;
    found->second.lastUse = frame_;
    return found->second.lines;
}

Vector2 TextPainter::Size(const std::string& source, float fontSize, Color color, bool rich) {
    return SizeOf(Lines(source, fontSize, color, rich));
}

Vector2 TextPainter::Draw(const std::string& source, float x, float y, float w, float fontSize, Color color,
                          int align, float rotation, bool rich) {
    // The reference stays valid through the loop, since Piece touches only the image cache.
    const std::vector<Line>& lines = Lines(source, fontSize, color, rich);
    Vector2 total;
    float cy = y;
    for (const Line& line : lines) {
        float cx = align == 1 ? x + (w - line.w) * 0.5f : align == 2 ? x + w - line.w : x;
        for (const auto& p : line.pieces) {
            if (const Cached* c = Piece(p.script, p.size, p.bold, p.text)) {
                // The owner number lets painters count their pieces independently without their
                // keys meeting.
                FrameCanvas::Key key{owner_, c->id};
                // With a line baseline of 30 and a piece reaching 19 above its own, the image
                // starts 11 below the line's top. Rounding comes first because the int casts alone
                // would cut 10.9 to 10.
                float left = std::round(cx), top = std::round(cy + line.baseline - p.above);
                if (rotation != 0) {
                    SDL_FRect dst{left, top, float(c->surface->w), float(c->surface->h)};
                    canvas_->DrawEx(key, c->surface, p.color, dst, rotation, {dst.w / 2, dst.h / 2}, false,
                                    false);
                } else {
                    canvas_->Draw(key, c->surface, p.color, int(left), int(top));
                }
            }
            cx += p.w;
        }
        total.x = std::max(total.x, line.w);
        cy += line.h;
    }
    total.y = cy - y;
    return total;
}

// Needs no painter and lays the text out anew on each call, keeping nothing but the opened fonts.
Vector2 MeasureText(const std::string& source, float fontSize, bool rich) {
    // The real glyphs also headless, so layouts agree with what a window shows whatever ran before.
    bool real = Fonts::Get().available();
    return SizeOf(Layout(source, fontSize, Color::white(), real, rich));
}
