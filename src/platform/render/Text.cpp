/*
 * Turns a string with optional style tags into text on an SDL renderer, or into just its size.
 * ParseRich cuts the string into runs of one look, Layout cuts those into lines and pieces of one
 * script and measures them, and Draw places the pieces along each line's baseline. The Fonts
 * singleton reads its table on first use and keeps opened fonts by script, size and weight;
 * measuring and rendering both ask it, so they see the same font. A painter keeps a texture per
 * piece and counts calls to Trim as frames, which decides what may be dropped.
 */
#include "platform/render/Text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/render/TextMeasure.h"

namespace {
// Decodes one UTF-8 sequence at s[i], advancing i; bad bytes read as U+FFFD.
char32_t Next(std::string_view s, size_t& i) {
    unsigned char c = (unsigned char)s[i++];
    if (c < 0x80) return c;
    // The lead byte tells how many bytes follow; 0x80 to 0xBF can't start a sequence and gives -1.
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
    if (extra < 0) return 0xFFFD;
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for 1, 2 or 3 following bytes. E2
    // 82 AC starts as 2, becomes 130, then 8364, which is U+20AC.
    char32_t cp = c & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The byte that breaks a sequence is not consumed, so the next call starts on it. At least
        // the lead byte has been, so loops over i still end.
        if (i >= s.size() || ((unsigned char)s[i] & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | ((unsigned char)s[i++] & 0x3F);
    }
    return cp;
}

// Takes exactly 6 or 8 hex digits without the '#'. On failure out keeps its old value.
bool ParseHexColor(std::string_view hex, Color& out) {
    if (hex.size() != 6 && hex.size() != 8) return false;
    // Alpha starts at 255, so six digits give an opaque colour: FF8000 becomes 1, 0.502, 0, 1.
    unsigned v[4] = {0, 0, 0, 255};
    for (size_t k = 0; k < hex.size() / 2; ++k) {
        unsigned byte = 0;
        for (int d = 0; d < 2; ++d) {
            char ch = hex[k * 2 + size_t(d)];
            int n = ch >= '0' && ch <= '9'   ? ch - '0'
                    : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                    : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                             : -1;
            if (n < 0) return false;
            byte = byte * 16 + unsigned(n);
        }
        v[k] = byte;
    }
    out = {v[0] / 255.f, v[1] / 255.f, v[2] / 255.f, v[3] / 255.f};
    return true;
}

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
    // Only an image taller than the font's normal height can have grown. With a height of 24, an
    // image of 30, an ascent of 19 and a highest glyph top of 23, the baseline moves down by 4 of
    // the 6 spare pixels.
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

// Used when no font can measure: Han and Hangul count a full size per character, the rest 0.55 of
// it. At size 20, "ab" is 22 wide.
float EstimateWidth(const std::string& s, int size) {
    float w = 0;
    for (size_t i = 0; i < s.size();) {
        char32_t cp = Next(s, i);
        Script sc = text::ScriptOf(cp);
        w += (sc == Script::Han || sc == Script::Hangul) ? float(size) : float(size) * 0.55f;
    }
    return w;
}

// Works in two passes: first the runs are split into pieces, then each finished piece is measured,
// since shaping makes a width depend on the whole string. There is at least one line, even for an
// empty source.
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
        // Fonts open at whole sizes, so 15.5 becomes 16, and anything that would round below 1
        // becomes 1.
        int size = std::max(1, int(std::lround(run.size)));
        size_t i = 0;
        while (i < run.text.size()) {
            size_t start = i;
            char32_t cp = Next(run.text, i);
            // The newline goes into no piece; it only opens the next line, so a trailing one
            // leaves an empty line at the end.
            if (cp == '\n') {
                lines.emplace_back();
                continue;
            }
            Script sc = text::ScriptOf(cp);
            auto& pieces = lines.back().pieces;
            // Neutral characters join the piece before them whatever its script, so a Cyrillic
            // phrase with spaces and commas stays one piece and is shaped as one. At the start of
            // a line or after a change of look they open a Latin piece instead.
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
            // Without real fonts the pointer stays null and the estimate below is used, as it is
            // when a single font can't be opened or measured.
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
        // The deepest part below the baseline may belong to another piece than the highest part
        // above it. Pieces of 20 above with 10 below and 25 above with 5 below make a line of 35,
        // taller than either. A line without pieces still takes 1.2 times the base size.
        line.h = line.pieces.empty() ? fontSize * 1.2f : line.baseline + below;
    }
    return lines;
}
}  // namespace

namespace text {
// ASCII other than letters, plus U+2000 to U+206F. Accented Latin letters are not neutral, and
// neither is the punctuation in the Han ranges.
bool IsNeutral(char32_t c) {
    return c < 0x80 ? !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) : (c >= 0x2000 && c <= 0x206F);
}

Script ScriptOf(char32_t c) {
    if (c >= 0x0400 && c <= 0x052F) return Script::Cyrillic;
    if ((c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0xFB50 && c <= 0xFDFF) ||
        (c >= 0xFE70 && c <= 0xFEFF))
        return Script::Arabic;
    if (c >= 0x0900 && c <= 0x097F) return Script::Devanagari;
    if (c >= 0x0980 && c <= 0x09FF) return Script::Bengali;
    // Has to come before the Han test, whose range 0x2E80 to 0x9FFF contains 0x3130 to 0x318F.
    if ((c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F))
        return Script::Hangul;
    // Japanese kana fall within this range too and so use the Han font.
    if ((c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
        (c >= 0x20000 && c <= 0x2FFFF))
        return Script::Han;
    return Script::Latin;
}

// Size and colour have separate stacks and bold is a depth, so tags of different kinds may overlap
// without closing in reverse order.
std::vector<TextRun> ParseRich(std::string_view s, float size, Color color) {
    struct Style {
        float size;
        Color color;
        bool bold, colored;
    };
    // The bottom entries hold the caller's look and are not popped, so back() is valid throughout.
    // Only the size is read from the first stack, and only the colour and its flag from the
    // second.
    std::vector<Style> sizes{{size, color, false, false}}, colors{{size, color, false, false}};
    int bold = 0;
    std::vector<TextRun> runs;
    auto emit = [&](std::string_view piece) {
        // Dropping empty pieces lets neighbours of one look merge: "a<b></b>b" comes out as the
        // single run "ab".
        if (piece.empty()) return;
        TextRun r;
        r.text = std::string(piece);
        r.size = sizes.back().size;
        r.color = colors.back().color;
        r.colored = colors.back().colored;
        r.bold = bold > 0;
        if (!runs.empty() && runs.back().size == r.size && runs.back().color == r.color &&
            runs.back().bold == r.bold)
            runs.back().text += r.text;
        else
            runs.push_back(std::move(r));
    };
    // i is the scan position, while literal marks where the text not yet emitted begins.
    size_t i = 0, literal = 0;
    while (i < s.size()) {
        if (s[i] != '<') {
            ++i;
            continue;
        }
        size_t close = s.find('>', i);
        // With no '>' left there can be no further tag; the rest is emitted as plain text after
        // the loop.
        if (close == std::string_view::npos) break;
        std::string_view tag = s.substr(i + 1, close - i - 1);
        // The text before a tag takes the look from before it.
        auto flush = [&] {
            emit(s.substr(literal, i - literal));
            literal = close + 1;
        };
        auto quoted = [](std::string_view v) {
            if (v.size() >= 2 && (v.front() == '\'' || v.front() == '"') && v.back() == v.front())
                v = v.substr(1, v.size() - 2);
            return v;
        };
        if (tag == "b") {
            flush();
            // A depth rather than a flag, so in "<b>a<b>b</b>c</b>" the c is still bold.
            ++bold;
        } else if (tag == "/b" && bold > 0) {
            flush();
            --bold;
        } else if (tag.starts_with("size=")) {
            // strtof needs a terminated string, which a view into the source is not.
            std::string v(quoted(tag.substr(5)));
            char* end = nullptr;
            float n = std::strtof(v.c_str(), &end);
            // The number must be positive and fill the whole value: 20 is accepted, while 20px is
            // left as literal text.
            if (!v.empty() && end && !*end && n > 0) {
                flush();
                sizes.push_back({n, color, false, false});
            }
        } else if (tag == "/size" && sizes.size() > 1) {
            flush();
            sizes.pop_back();
        } else if (tag.starts_with("color=")) {
            std::string_view v = quoted(tag.substr(6));
            Color c;
            if (v.starts_with('#') && ParseHexColor(v.substr(1), c)) {
                flush();
                colors.push_back({size, c, false, true});
            }
        } else if (tag == "/color" && colors.size() > 1) {
            flush();
            colors.pop_back();
        }
        i = close + 1;
    }
    emit(s.substr(literal));
    return runs;
}

// Size and colour don't matter here, as only the text of the runs is kept. Tags that ParseRich
// rejects remain in the result.
std::string StripTags(std::string_view s) {
    std::string out;
    for (const TextRun& r : ParseRich(s, 16, Color::white())) out += r.text;
    return out;
}
}  // namespace text

Fonts& Fonts::Get() {
    static Fonts fonts;
    return fonts;
}

void Fonts::Load() {
    // Set before anything can fail, so a failed start is not tried again on each call.
    loaded_ = true;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Warning(std::string("text: SDL_ttf did not start: ") + TTF_GetError());
        return;
    }
    ttf_ = true;
    // In the order of the Script enum, because the same index picks the name here and the slot in
    // entries_.
    static const char* names[] = {"Latin", "Cyrillic", "Han", "Hangul", "Devanagari", "Bengali", "Arabic"};
    std::ifstream in(Paths::ContentDir() / "fonts.json");
    try {
        // A file that can't be opened also ends up here as a parse exception. Entries read before
        // an exception are kept.
        nlohmann::json j = nlohmann::json::parse(in);
        for (auto& f : j.at("fonts")) {
            std::string script = f.at("script").get<std::string>();
            for (int k = 0; k < int(Script::Count); ++k) {
                if (script != names[k]) continue;
                Entry& e = entries_[k];
                e.regular = f.at("regular").get<std::string>();
                // Only the script and the regular path are required; a missing bold path uses the
                // regular one.
                e.bold = f.value("bold", e.regular);
                e.index = f.value("index", 0);
                e.hb = f.value("hb", "");
                e.rtl = f.value("rtl", false);
            }
        }
    } catch (const std::exception& e) {
        Log::Warning(std::string("text: cannot read data/fonts.json: ") + e.what());
    }
    // Scripts the table doesn't provide borrow the whole Latin entry, so they have a path to try
    // whenever Latin has one.
    for (Entry& e : entries_)
        if (e.regular.empty()) e = entries_[0];
}

bool Fonts::available() {
    if (!loaded_) Load();
    return ttf_ && Font(Script::Latin, 16, false);
}

// Doesn't load the table itself; until Load has run the answer is false for each script.
bool Fonts::rightToLeft(Script script) const { return entries_[int(script)].rtl; }

TTF_Font* Fonts::Font(Script script, int pixelSize, bool bold) {
    if (!loaded_) Load();
    if (!ttf_) return nullptr;
    // Clamping before building the key makes out-of-range sizes share one font, such as 600 and
    // 900 both using 512.
    pixelSize = std::clamp(pixelSize, 1, 512);
    // Weight sits in bit 0, size from bit 1 and script from bit 32; the size limit keeps them from
    // overlapping. Latin bold at 16 gives 33.
    std::uint64_t key = (std::uint64_t(script) << 32) | (std::uint64_t(pixelSize) << 1) | (bold ? 1 : 0);
    auto it = open_.find(key);
    if (it != open_.end()) return it->second;
    const Entry& e = entries_[int(script)];
    TTF_Font* font = TTF_OpenFontIndex((bold ? e.bold : e.regular).c_str(), pixelSize, e.index);
    if (!font && bold) font = TTF_OpenFontIndex(e.regular.c_str(), pixelSize, e.index);
    if (!font) {
        // One warning per script, since each new size or weight would otherwise repeat it.
        static bool told[int(Script::Count)] = {};
        if (!told[int(script)])
            Log::Warning("text: cannot open the font " + e.regular + ": " + TTF_GetError());
        told[int(script)] = true;
    } else {
        if (!e.hb.empty()) TTF_SetFontScriptName(font, e.hb.c_str());
        if (e.rtl) TTF_SetFontDirection(font, TTF_DIRECTION_RTL);
    }
    // A null is stored too, so a font that failed is not looked for on disk again until Close.
    open_[key] = font;
    return font;
}

// Fonts handed out earlier are invalid after this. Emptying the map lets a later Font call open
// them anew.
void Fonts::Close() {
    for (auto& [key, font] : open_)
        if (font) TTF_CloseFont(font);
    open_.clear();
}

// Textures belong to their renderer, so the painter has to be destroyed before it.
TextPainter::~TextPainter() {
    for (auto& [key, c] : cache_)
        if (c.texture) SDL_DestroyTexture(c.texture);
}

const TextPainter::Cached* TextPainter::Piece(Script script, int size, bool bold, const std::string& utf8) {
    // The text comes last, so colons inside it can't be confused with the separators.
    std::string key = std::to_string(int(script)) + ':' + std::to_string(size) + (bold ? "b:" : ":") + utf8;
    auto it = cache_.find(key);
    if (it != cache_.end()) {
        it->second.lastUse = frame_;
        return it->second.texture ? &it->second : nullptr;
    }
    Cached c;
    c.lastUse = frame_;
    if (TTF_Font* font = Fonts::Get().Font(script, size, bold)) {
        // Rendered in white so that one texture serves all colours; Draw tints it.
        if (SDL_Surface* surface =
                TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255})) {
            c.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            c.w = surface->w;
            c.h = surface->h;
            SDL_FreeSurface(surface);
            if (c.texture) SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
        }
    }
    // Failures are cached as well and answer null without rendering again. Map nodes don't move
    // when others are added, so the returned pointer holds until Trim erases the entry.
    auto& slot = cache_[key] = c;
    return slot.texture ? &slot : nullptr;
}

void TextPainter::Trim() {
    ++frame_;
    if (cache_.size() < 2048) return;
    for (auto it = cache_.begin(); it != cache_.end();) {
        // Below 2048 entries nothing is dropped. Above that, age alone decides: at frame 500 a
        // last use of 379 goes and 380 stays, so the cache can remain larger than the limit.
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
        // The width w only serves alignment; lines are neither wrapped nor cut. A line of 240
        // centred in a box of 200 at x 100 starts at 80.
        float cx = align == 1 ? x + (w - line.w) * 0.5f : align == 2 ? x + w - line.w : x;
        for (const auto& p : line.pieces) {
            if (const Cached* c = Piece(p.script, p.size, p.bold, p.text)) {
                auto to8 = [](float v) { return Uint8(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
                // The texture is shared between colours, so the tint of the last draw has to be
                // replaced each time.
                SDL_SetTextureColorMod(c->texture, to8(p.color.r), to8(p.color.g), to8(p.color.b));
                SDL_SetTextureAlphaMod(c->texture, to8(p.color.a));
                // Whole pixels keep the glyphs sharp. cx itself stays unrounded, so rounding
                // errors don't add up along the line.
                SDL_FRect dst{std::round(cx), std::round(cy + line.baseline - p.above), float(c->w),
                              float(c->h)};
                if (rotation != 0) {
                    SDL_RenderCopyExF(renderer_, c->texture, nullptr, &dst, rotation, nullptr, SDL_FLIP_NONE);
                } else {
                    SDL_RenderCopyF(renderer_, c->texture, nullptr, &dst);
                }
            }
            // Advances even when there was no image, leaving a gap of the measured width.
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
    // Widest line by summed heights. An empty string at size 20 measures 0 by 24.
    Vector2 size;
    for (const Line& line : lines) {
        size.x = std::max(size.x, line.w);
        size.y += line.h;
    }
    return size;
}
