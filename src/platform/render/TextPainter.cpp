#include "platform/render/TextPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/render/Fonts.h"
#include "platform/render/TextMeasure.h"

using text::Next;

namespace {
// One piece of a laid-out line: same look, same script.
struct Piece {
    std::string text;
    Script script = Script::Latin;
    int size = 16;
    bool bold = false;
    Color color;
    float w = 0, h = 0;
    float above = 0;  // from the image's top to the baseline
};
struct Line {
    std::vector<Piece> pieces;
    float w = 0, h = 0;
    float baseline = 0;  // from the line's top
};

// Glyphs that reach above the font's ascent (stacked accents) grow the image upwards, moving its baseline.
float ExtraAbove(TTF_Font* font, const std::string& s, int imageH) {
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

std::vector<Line> Layout(const std::string& source, float fontSize, Color color, bool real, bool rich) {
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
            if (!pieces.empty() && pieces.back().size == size && pieces.back().bold == run.bold &&
                pieces.back().color == run.color && (neutral || pieces.back().script == sc)) {
                pieces.back().text.append(run.text, start, i - start);
            } else {
                Piece p;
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
        // Fonts of different scripts and sizes share the line's baseline, not its bottom.
        float below = 0;
        for (Piece& p : line.pieces) {
            int w = 0, h = 0;
            TTF_Font* font = real ? Fonts::Get().Font(p.script, p.size, p.bold) : nullptr;
            if (font && TTF_SizeUTF8(font, p.text.c_str(), &w, &h) == 0) {
                p.w = float(w);
                p.h = float(h);
                p.above = float(TTF_FontAscent(font)) + ExtraAbove(font, p.text, h);
            } else {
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
}  // namespace

TextPainter::~TextPainter() {
    for (auto& [key, c] : cache_)
        if (c.texture) SDL_DestroyTexture(c.texture);
}

const TextPainter::Cached* TextPainter::Piece(Script script, int size, bool bold, const std::string& utf8) {
    std::string key = std::to_string(int(script)) + ':' + std::to_string(size) + (bold ? "b:" : ":") + utf8;
    auto it = cache_.find(key);
    if (it != cache_.end()) {
        it->second.lastUse = frame_;
        return it->second.texture ? &it->second : nullptr;
    }
    Cached c;
    c.lastUse = frame_;
    if (TTF_Font* font = Fonts::Get().Font(script, size, bold)) {
        if (SDL_Surface* surface =
                TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255})) {
            c.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            c.w = surface->w;
            c.h = surface->h;
            SDL_FreeSurface(surface);
            if (c.texture) SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
        }
    }
    auto& slot = cache_[key] = c;
    return slot.texture ? &slot : nullptr;
}

void TextPainter::Trim() {
    ++frame_;
    if (cache_.size() < 2048) return;
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (frame_ - it->second.lastUse > 120) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

Vector2 TextPainter::Draw(const std::string& source, float x, float y, float w, float fontSize, Color color,
                          int align, float rotation, bool rich) {
    auto lines = Layout(source, fontSize, color, Fonts::Get().available(), rich);
    Vector2 total;
    float cy = y;
    for (const Line& line : lines) {
        float cx = align == 1 ? x + (w - line.w) * 0.5f : align == 2 ? x + w - line.w : x;
        for (const auto& p : line.pieces) {
            if (const Cached* c = Piece(p.script, p.size, p.bold, p.text)) {
                auto to8 = [](float v) { return Uint8(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
                SDL_SetTextureColorMod(c->texture, to8(p.color.r), to8(p.color.g), to8(p.color.b));
                SDL_SetTextureAlphaMod(c->texture, to8(p.color.a));
                SDL_FRect dst{std::round(cx), std::round(cy + line.baseline - p.above), float(c->w),
                              float(c->h)};
                if (rotation != 0) {
                    SDL_RenderCopyExF(renderer_, c->texture, nullptr, &dst, rotation, nullptr, SDL_FLIP_NONE);
                } else {
                    SDL_RenderCopyF(renderer_, c->texture, nullptr, &dst);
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

Vector2 MeasureText(const std::string& source, float fontSize, bool rich) {
    // The real glyphs also headless, so layouts agree with what a window shows whatever ran before.
    bool real = Fonts::Get().available();
    auto lines = Layout(source, fontSize, Color::white(), real, rich);
    Vector2 size;
    for (const Line& line : lines) {
        size.x = std::max(size.x, line.w);
        size.y += line.h;
    }
    return size;
}
