#pragma once
#include <string>

#include "platform/base/Vector.h"

// Size in pixels of a block of (rich) text at the given font size, lines split on '\n'. Measures the real
// glyphs (also headless); estimates from character counts only where the fonts cannot be opened. With rich
// false the tags are measured as the characters they are.
Vector2 MeasureText(const std::string& text, float fontSize, bool rich = true);
