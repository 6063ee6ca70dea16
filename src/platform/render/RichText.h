#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Vector.h"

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
// Decodes one UTF-8 sequence at s[i], advancing i; bad bytes read as U+FFFD.
char32_t Next(std::string_view s, size_t& i);
// <b>..</b>, <size=N> / <size='N'>..</size>, <color=#RRGGBB[AA]>..</color>; anything else stays literal.
std::vector<TextRun> ParseRich(std::string_view source, float size, Color color);
Script ScriptOf(char32_t codepoint);  // neutral characters (spaces, digits, punctuation) report Latin
bool IsNeutral(char32_t codepoint);
std::string StripTags(std::string_view source);
}  // namespace text
