#pragma once

// What the level counts, found against there to find. The values are the record's own numbering, which
// saved games and the loader's records carry.
enum class Tally { coins = 0, enemies = 1, items = 2, secrets = 3 };

// A number read from outside (a saved record), or nothing when it names no tally.
inline bool TallyFromNumber(int number, Tally& out) {
    if (number < 0 || number > 3) return false;
    out = Tally(number);
    return true;
}
