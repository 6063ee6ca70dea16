#pragma once
#include <string>
#include <vector>

#include "platform/base/Vector.h"
#include "platform/render/SpriteRenderer.h"

// Fills a row of digit places (with their shadows) with the decimal digits of a value. A negative value
// is drawn as 0: the digit set has no sign, and a digit is only ever looked up inside 0..9. The loop runs
// over the places that exist, so a value longer than the row shows its leading digits.
struct SpriteDigits {
    static void Draw(int value, const std::vector<std::string>& digitSprites,
                     const std::vector<Ref<SpriteRenderer>>& places,
                     const std::vector<Ref<SpriteRenderer>>& shadows, const Color* color);
};
