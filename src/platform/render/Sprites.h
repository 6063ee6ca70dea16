#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/Vector.h"

// What a sprite name stands for: a PNG, or a shape drawn from data.
struct SpriteShape {
    enum class Kind { Rectangle, Ellipse, Capsule, Polygon, Image, Missing };
    Kind kind = Kind::Rectangle;
    Vector2 size{1, 1};         // world units
    Vector2 pivot{0.5f, 0.5f};  // 0..1 of the size
    Color fill = Color::white();
    Color outline = Color::clear();
    float outlineWidth = 0;       // world units
    std::vector<Vector2> points;  // polygon, in world units about the pivot
    std::string glyph;            // text drawn in the middle (a letter makes a shape readable)
    Color glyphColor = Color::black();
    float glyphSize = 0.6f;  // of the height
    std::string image;       // Image: the PNG path
    // Sprites drawn over this one in its place and box, in order: a figure or a portrait of several shapes
    // under one name. A layer's own layers are not drawn.
    std::vector<std::string> layers;
};

// Sprite names resolved once: data/sprites/<name>.png (a <name>.json beside it may give size and pivot),
// else data/sprites/<name>.json, else an inline JSON description, else a few built-in shapes
// ("square", "rectangle", "circle", "ellipse", "capsule"). Unknown names give a magenta placeholder.
// Scene loading checks every sprite a field names, headless runs too.
class Sprites {
public:
    // Never fails: a missing sprite is warned about and a broken file logged, both drawn as a placeholder.
    static const SpriteShape& Find(const std::string& name);
    // Throws DataError naming the sprite file and the field when the name's file cannot be used.
    static void Check(const std::string& name);
    static void Clear();  // tests switch the content folder
};
