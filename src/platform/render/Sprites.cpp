/*
 * Turns sprite names into shapes and caches each result, good or bad, under its name.
 * Sprites::Find and Sprites::Check both go through Lookup, which calls Resolve on a miss; Resolve
 * tries the PNG, the JSON file, an inline description and the built-in names in that order, then
 * falls back to a placeholder. ShapeReader validates a description and throws DataError, whose
 * text Resolve stores in the entry: Find logs it once, Check throws it again. Sprites::Clear makes
 * every name resolve afresh.
 */
#include "platform/render/Sprites.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/core/Reflect.h"
#include "platform/core/SceneLoader.h"

namespace {
struct Entry {
    SpriteShape shape;
    std::string error;  // why the sprite's file cannot be used; the placeholder is drawn instead
    // Set by Find and by Check, so an error already thrown for this sprite is not logged again
    // when it is drawn.
    bool reported = false;
};

std::unordered_map<std::string, Entry>& Cache() {
    static std::unordered_map<std::string, Entry> cache;
    return cache;
}

// Reads a sprite description as strictly as a scene: every key known, every value of its kind.
class ShapeReader final : public LoadContext {
public:
    explicit ShapeReader(std::string file) : file_(std::move(file)) {}
    // A sprite description refers to no game objects, so the callback is dropped.
    void Resolve(int, std::function<void(GameObject*)>) override {}
    [[noreturn]] void Fail(const std::string& problem) override {
        throw DataError(file_ + ": " + (field_.empty() ? "" : "field '" + field_ + "': ") + problem);
    }

    // Keys that are absent leave s as it came, so the caller's presets serve as defaults. A throw
    // can leave s half filled; Resolve resets it.
    void Read(const nlohmann::json& j, SpriteShape& s) {
        if (!j.is_object())
            Fail("a sprite is {\"shape\": ..., \"size\": ..., ...}, got " + reflect_detail::Describe(j));
        static const char* const keys[] = {"shape",      "size",         "pivot",  "fill",
                                           "outline",    "outlineWidth", "points", "glyph",
                                           "glyphColor", "glyphSize",    "layers"};
        // Runs before any value is read, so a misspelt key is reported instead of silently leaving
        // a default.
        for (auto it = j.begin(); it != j.end(); ++it)
            if (std::find(std::begin(keys), std::end(keys), it.key()) == std::end(keys)) {
                field_ = it.key();
                Fail(
                    "unknown field (known: shape, size, pivot, fill, outline, outlineWidth, points, glyph, "
                    "glyphColor, glyphSize, layers)");
            }
        // "image" is accepted only when s.kind is already Image, which Resolve sets for a
        // description beside a PNG; in a JSON file on its own it is an unknown shape.
        if (j.contains("shape")) {
            field_ = "shape";
            if (!j["shape"].is_string()) Fail("expected a text, got " + reflect_detail::Describe(j["shape"]));
            std::string kind = j["shape"].get<std::string>();
            if (kind == "rectangle" || kind == "rect" || kind == "box")
                s.kind = SpriteShape::Kind::Rectangle;
            else if (kind == "ellipse" || kind == "circle")
                s.kind = SpriteShape::Kind::Ellipse;
            else if (kind == "capsule")
                s.kind = SpriteShape::Kind::Capsule;
            else if (kind == "polygon")
                s.kind = SpriteShape::Kind::Polygon;
            else if (!(kind == "image" && s.kind == SpriteShape::Kind::Image))
                Fail("unknown shape \"" + kind + "\" (one of: rectangle, ellipse, capsule, polygon)");
        }
        if (j.contains("size")) s.size = Vec(j["size"], "size", 0, 1e4f);
        if (j.contains("pivot")) s.pivot = Vec(j["pivot"], "pivot", -100, 100);
        if (j.contains("fill")) s.fill = Colour(j["fill"], "fill");
        if (j.contains("outline")) s.outline = Colour(j["outline"], "outline");
        // Must follow the outline colour: a visible outline without a width gets 0.05, and no
        // outline gets 0.
        s.outlineWidth = j.contains("outlineWidth") ? Number(j["outlineWidth"], "outlineWidth", 0, 100)
                                                    : (s.outline.a > 0 ? 0.05f : 0.f);
        if (j.contains("points")) {
            field_ = "points";
            const auto& points = j["points"];
            if (!points.is_array() || points.size() > 256)
                Fail("expected a list of at most 256 points, got " + reflect_detail::Describe(points));
            for (const auto& p : points) s.points.push_back(Vec(p, "points", -1e4f, 1e4f));
        }
        if (j.contains("glyph")) {
            field_ = "glyph";
            Codec<std::string>::Read(j["glyph"], s.glyph, *this);
            // The limit counts bytes, not letters: 64 bytes hold 32 Cyrillic letters.
            if (s.glyph.size() > 64) Fail("a glyph is a few letters, got " + std::to_string(s.glyph.size()));
        }
        if (j.contains("glyphColor")) s.glyphColor = Colour(j["glyphColor"], "glyphColor");
        if (j.contains("glyphSize")) s.glyphSize = Number(j["glyphSize"], "glyphSize", 0, 10);
        if (j.contains("layers")) {
            field_ = "layers";
            const auto& layers = j["layers"];
            if (!layers.is_array() || layers.size() > 32)
                Fail("expected a list of at most 32 sprite names, got " + reflect_detail::Describe(layers));
            for (const auto& l : layers) {
                if (!l.is_string() || l.get<std::string>().empty())
                    Fail("a layer is a sprite name, got " + reflect_detail::Describe(l));
                s.layers.push_back(l.get<std::string>());
            }
        }
        // Checked last because it needs both shape and points. Setting field_ again makes the
        // message name the points, whichever field was read before.
        field_ = "points";
        if (s.kind == SpriteShape::Kind::Polygon && s.points.size() < 3)
            Fail("a polygon needs 3 points or more");
        field_.clear();
    }

private:
    float Number(const nlohmann::json& v, const char* field, float min, float max) {
        field_ = field;
        float f = reflect_detail::ReadFloat(v, *this);
        // Written as a negation so that NaN, for which both comparisons are false, fails too.
        if (!(f >= min && f <= max))
            Fail("out of range for the field (" + std::to_string(min) + " to " + std::to_string(max) + ")");
        return f;
    }
    Vector2 Vec(const nlohmann::json& v, const char* field, float min, float max) {
        // A single number fills both axes: "size": 2 means 2 by 2.
        if (v.is_number()) {
            float k = Number(v, field, min, max);
            return {k, k};
        }
        field_ = field;
        Vector2 out;
        Codec<Vector2>::Read(v, out, *this);
        for (float c : {out.x, out.y})
            if (!(c >= min && c <= max))
                Fail("out of range for the field (" + std::to_string(min) + " to " + std::to_string(max) +
                     ")");
        return out;
    }
    Color Colour(const nlohmann::json& v, const char* field) {
        field_ = field;
        Color c;
        Codec<Color>::Read(v, c, *this);
        for (float k : {c.r, c.g, c.b, c.a})
            if (!(k >= 0 && k <= 1))
                Fail("colour components lie in 0 to 1, got " + reflect_detail::Describe(v));
        return c;
    }

    // field_ is set before each value is read, so a failure raised inside a codec still names the
    // field.
    std::string file_, field_;
};

Entry Resolve(const std::string& name) {
    Entry e;
    SpriteShape& s = e.shape;
    // With an error code, exists() answers false on a file system error instead of throwing an
    // exception that the DataError handler below would not catch.
    std::error_code ec;
    auto dir = Paths::ContentDir() / "sprites";
    // A leading brace marks the name itself as a JSON description, so it is never looked up as a
    // file.
    bool inline_ = !name.empty() && name.front() == '{';
    // A name no file can have (too long, outside the folder) is simply not found.
    bool safe = !name.empty() && !inline_ && name.size() <= 200 && name.find("..") == std::string::npos &&
                name.front() != '/';
    auto png = safe ? dir / (name + ".png") : std::filesystem::path();
    auto desc = safe ? dir / (name + ".json") : std::filesystem::path();
    try {
        if (safe && std::filesystem::exists(png, ec)) {
            s.kind = SpriteShape::Kind::Image;
            s.image = png.string();
            if (std::filesystem::exists(desc, ec)) {
                ShapeReader(desc.string()).Read(SceneLoader::ParseFile(desc), s);
                // The description may have named another shape; with a PNG present the picture
                // wins, and only the other fields count.
                s.kind = SpriteShape::Kind::Image;
            }
            return e;
        }
        if (safe && std::filesystem::exists(desc, ec)) {
            ShapeReader(desc.string()).Read(SceneLoader::ParseFile(desc), s);
            return e;
        }
        if (inline_) {
            std::string source = "sprite " + reflect_detail::Describe(nlohmann::json(name));
            ShapeReader(source).Read(SceneLoader::ParseText(name, source), s);
            return e;
        }
    } catch (const DataError& error) {
        e.error = error.what();
        // Drops whatever was read before the failure, the PNG path included, so a broken
        // description beside a good PNG still gives the placeholder.
        s = SpriteShape{};
    }
    // Built-in names answer only when no file failed: a broken square.json must show up as the
    // placeholder, not pass for the plain square.
    if (e.error.empty()) {
        // A default SpriteShape is already the white 1 by 1 rectangle.
        if (name == "square" || name == "rectangle") return e;
        if (name == "circle" || name == "ellipse") {
            s.kind = SpriteShape::Kind::Ellipse;
            return e;
        }
        if (name == "capsule") {
            s.kind = SpriteShape::Kind::Capsule;
            s.size = {0.5f, 1};
            return e;
        }
    }
    s.kind = SpriteShape::Kind::Missing;
    s.fill = {1, 0, 1, 1};
    s.outline = Color::black();
    s.outlineWidth = 0.04f;
    s.glyph = "?";
    // An empty name gets the placeholder without a warning, and a broken file is left to Find to
    // log. As the result is cached, the warning comes once per name.
    if (!name.empty() && e.error.empty())
        Log::Warning("sprite \"" + (name.size() > 60 ? name.substr(0, 57) + "..." : name) +
                     "\" not found in " + dir.string() + "; drawing a placeholder");
    return e;
}

Entry& Lookup(const std::string& name) {
    auto& cache = Cache();
    auto it = cache.find(name);
    if (it != cache.end()) return it->second;
    // References to map elements survive later insertions, so the result holds until Clear.
    // Resolve does not look up layers, so a sprite that lists itself cannot recurse.
    return cache.emplace(name, Resolve(name)).first->second;
}

// The constant exists for its initialiser, which registers the check during static initialisation.
const bool checkRegistered = [] {
    DataFileChecks::Register("sprite", [](const std::string& name) { Sprites::Check(name); });
    return true;
}();
}  // namespace

const SpriteShape& Sprites::Find(const std::string& name) {
    Entry& e = Lookup(name);
    if (!e.error.empty() && !e.reported) {
        e.reported = true;
        Log::Error(e.error + "; drawing a placeholder");
    }
    return e.shape;
}

// An unknown name passes with only the warning from Resolve, while an unknown layer throws.
void Sprites::Check(const std::string& name) {
    Entry& e = Lookup(name);
    if (!e.error.empty()) {
        e.reported = true;
        throw DataError(e.error);
    }
    std::vector<std::string> layers = e.shape.layers;  // the lookups below may add to the cache
    // One level is enough, since a layer's own layers are not drawn.
    for (const auto& layer : layers) {
        const Entry& l = Lookup(layer);
        if (!l.error.empty()) throw DataError(l.error);
        if (l.shape.kind == SpriteShape::Kind::Missing)
            throw DataError(std::string("sprite \"")
                                .append(name)
                                .append("\": layer \"")
                                .append(layer)
                                .append("\" not found"));
    }
}

// Ends the life of every shape reference that Find has returned.
void Sprites::Clear() { Cache().clear(); }
