#pragma once
#include <string>

// Breaks (rich) text into lines no wider than `width` pixels at `fontSize`: at spaces, and between the
// characters of scripts written without them (Chinese, Japanese). The breaks written into the text stay; a
// word wider than the width stands alone on its line.
std::string WrapText(const std::string& text, float fontSize, float width, bool rich = true);
