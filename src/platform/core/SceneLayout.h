#pragma once
#include <string>
#include <vector>

#include "platform/base/Vector.h"
#include "platform/core/Reflect.h"

// Ground, walls and rows of pick-ups drawn as text in a scene file:
//   "layout": {"origin": [x, y], "cell": 1, "legend": {"#": "templates/level/Ground",
//              "o": {"template": "templates/world/Coin", "each": true}}, "rows": ["..o..", "#####"]}
// Rows run top to bottom and `origin` is the bottom-left corner of the last row. A legend entry given as a
// text merges equal neighbouring cells into rectangles, one scaled instance each; "each" places one
// unscaled instance per cell at its centre (plus "offset").
class SceneLayout {
public:
    struct Piece {
        std::string templatePath;
        Vector2 position;  // centre of the rectangle or cell, plus the entry's offset
        Vector2 size;      // in world units; (1, 1) for "each" pieces, which keep the template's scale
        bool scaled = false;
    };

    static constexpr int kMaxRows = 1000, kMaxColumns = 4000, kMaxPieces = 20000;

    // The pieces in reading order (top row first, left to right). A layout that cannot be used raises
    // DataError naming `source`, the row and column or the legend entry.
    static std::vector<Piece> Pieces(const json& layout, const std::string& source);
};
