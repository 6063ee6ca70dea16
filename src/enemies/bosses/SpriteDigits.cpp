/*
 * Draws a number by giving each place the sprite of one decimal digit, the leading digit first,
 * and hiding the places left over.
 */
#include "enemies/bosses/SpriteDigits.h"

#include <algorithm>

void SpriteDigits::Draw(int value, const std::vector<std::string>& digitSprites,
                        const std::vector<Ref<SpriteRenderer>>& places,
                        const std::vector<Ref<SpriteRenderer>>& shadows, const Color* color) {
    std::string text = std::to_string(std::max(value, 0));
    // The two rows may differ in length, so the loop covers the longer one and each row checks its
    // own bounds.
    size_t count = std::max(places.size(), shadows.size());
    for (size_t i = 0; i < count; ++i) {
        // For 42 in three places, places 0 and 1 show 4 and 2 and place 2 is hidden.
        bool shown = i < text.size();
        int digit = shown ? text[i] - '0' : 0;
        // Null when the set has no sprite for the digit; the place is then shown with the sprite
        // it had.
        const std::string* sprite = shown && digit >= 0 && digit <= 9 && size_t(digit) < digitSprites.size()
                                        ? &digitSprites[digit]
                                        : nullptr;
        if (i < places.size() && places[i]) {
            places[i]->gameObject()->SetActive(shown);
            if (sprite) places[i]->sprite = *sprite;
            if (shown && color) places[i]->color = *color;
        }
        if (i < shadows.size() && shadows[i]) {
            shadows[i]->gameObject()->SetActive(shown);
            if (sprite) shadows[i]->sprite = *sprite;
        }
    }
}
