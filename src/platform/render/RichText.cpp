/*
 * Decodes UTF-8, sorts code points into scripts and splits tagged text into runs of one look.
 * ParseRich scans once from left to right, with a stack each for size and colour and a counter for
 * bold, and emits the text before a tag in the look that held until then. StripTags joins the runs
 * of the same parser, so both agree on what counts as a tag.
 */
#include "platform/render/RichText.h"

namespace text {
// Needs i < s.size(), as the first byte is read unchecked. Each call moves i by at least one byte,
// so a loop over bad input still ends.
char32_t Next(std::string_view s, size_t& i) {
    unsigned char c = (unsigned char)s[i++];
    if (c < 0x80) return c;
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
    if (extra < 0) return 0xFFFD;
    // Keeps the payload bits of the lead byte. For C3 A9, extra is 1, C3 & 1F is 3, and 3 << 6 |
    // 29 gives U+00E9.
    char32_t cp = c & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The byte that breaks the sequence is not consumed, so a cut-off character does not
        // swallow the one after it.
        if (i >= s.size() || ((unsigned char)s[i] & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | ((unsigned char)s[i++] & 0x3F);
    }
    return cp;
}

}  // namespace text

namespace {
bool ParseHexColor(std::string_view hex, Color& out) {
    if (hex.size() != 6 && hex.size() != 8) return false;
    // Six digits leave alpha at 255, opaque.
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

}  // namespace

namespace text {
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
    // Tested before Han, whose first range also covers 0x3130 to 0x318F.
    if ((c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F))
        return Script::Hangul;
    if ((c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
        (c >= 0x20000 && c <= 0x2FFFF))
        return Script::Han;
    return Script::Latin;
}

std::vector<TextRun> ParseRich(std::string_view s, float size, Color color) {
    struct Style {
        float size;
        Color color;
        bool bold, colored;
    };
    // The bottom entry is the caller's look and is never popped, so back() is always valid. Only
    // the size is read from the first stack, and only the colour and its flag from the second.
    std::vector<Style> sizes{{size, color, false, false}}, colors{{size, color, false, false}};
    int bold = 0;
    std::vector<TextRun> runs;
    auto emit = [&](std::string_view piece) {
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
    // literal is where the text not yet emitted begins. A tag that is not accepted leaves it
    // alone, so its characters come out with the next piece.
    size_t i = 0, literal = 0;
    while (i < s.size()) {
        if (s[i] != '<') {
            ++i;
            continue;
        }
        size_t close = s.find('>', i);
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
            ++bold;
        } else if (tag == "/b" && bold > 0) {
            flush();
            --bold;
        } else if (tag.starts_with("size=")) {
            std::string v(quoted(tag.substr(5)));
            char* end = nullptr;
            float n = std::strtof(v.c_str(), &end);
            // The number must fill the whole value: "12px", "0" and "-3" leave the tag as literal
            // text.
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

std::string StripTags(std::string_view s) {
    std::string out;
    // Size and colour are arbitrary here, since only the text of the runs is used.
    for (const TextRun& r : ParseRich(s, 16, Color::white())) out += r.text;
    return out;
}
}  // namespace text
