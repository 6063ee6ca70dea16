#include "platform/render/Sprites.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/core/Reflect.h"

namespace {
std::unordered_map<std::string, SpriteShape>& Cache() {
    static std::unordered_map<std::string, SpriteShape> cache;
    return cache;
}

Color ReadColor(const nlohmann::json& v, Color fallback) {
    if (v.is_array() && v.size() >= 3) {
        Color c{v[0].get<float>(), v[1].get<float>(), v[2].get<float>(),
                v.size() > 3 ? v[3].get<float>() : 1.f};
        return c;
    }
    if (v.is_string()) {
        std::string s = v.get<std::string>();
        if (s.starts_with('#')) s = s.substr(1);
        if (s.size() == 6 || s.size() == 8) {
            unsigned long n = std::stoul(s, nullptr, 16);
            if (s.size() == 6) n = (n << 8) | 0xFF;
            return {((n >> 24) & 0xFF) / 255.f, ((n >> 16) & 0xFF) / 255.f, ((n >> 8) & 0xFF) / 255.f,
                    (n & 0xFF) / 255.f};
        }
    }
    return fallback;
}

Vector2 ReadVec(const nlohmann::json& v, Vector2 fallback) {
    if (v.is_array() && v.size() >= 2) return {v[0].get<float>(), v[1].get<float>()};
    if (v.is_number()) return {v.get<float>(), v.get<float>()};
    return fallback;
}

void ReadShape(const nlohmann::json& j, SpriteShape& s) {
    std::string kind = j.value("shape", s.kind == SpriteShape::Kind::Image ? "image" : "rectangle");
    if (kind == "rectangle" || kind == "rect" || kind == "box")
        s.kind = SpriteShape::Kind::Rectangle;
    else if (kind == "ellipse" || kind == "circle")
        s.kind = SpriteShape::Kind::Ellipse;
    else if (kind == "capsule")
        s.kind = SpriteShape::Kind::Capsule;
    else if (kind == "polygon")
        s.kind = SpriteShape::Kind::Polygon;
    if (j.contains("size")) s.size = ReadVec(j["size"], s.size);
    if (j.contains("pivot")) s.pivot = ReadVec(j["pivot"], s.pivot);
    if (j.contains("fill")) s.fill = ReadColor(j["fill"], s.fill);
    if (j.contains("outline")) s.outline = ReadColor(j["outline"], s.outline);
    s.outlineWidth = j.value("outlineWidth", s.outline.a > 0 ? 0.05f : 0.f);
    if (j.contains("points"))
        for (auto& p : j["points"]) s.points.push_back(ReadVec(p, {}));
    s.glyph = j.value("glyph", s.glyph);
    if (j.contains("glyphColor")) s.glyphColor = ReadColor(j["glyphColor"], s.glyphColor);
    s.glyphSize = j.value("glyphSize", s.glyphSize);
    if (s.kind == SpriteShape::Kind::Polygon && s.points.size() < 3) s.kind = SpriteShape::Kind::Rectangle;
}

SpriteShape Resolve(const std::string& name) {
    SpriteShape s;
    std::error_code ec;
    auto dir = Paths::ContentDir() / "sprites";
    auto png = dir / (name + ".png");
    auto desc = dir / (name + ".json");
    bool safe =
        !name.empty() && name.find("..") == std::string::npos && name.front() != '/' && name.front() != '{';
    try {
        if (safe && std::filesystem::exists(png, ec)) {
            s.kind = SpriteShape::Kind::Image;
            s.image = png.string();
            if (std::filesystem::exists(desc, ec)) {
                std::ifstream in(desc);
                ReadShape(nlohmann::json::parse(in), s);
                s.kind = SpriteShape::Kind::Image;
            }
            return s;
        }
        if (safe && std::filesystem::exists(desc, ec)) {
            std::ifstream in(desc);
            ReadShape(nlohmann::json::parse(in), s);
            return s;
        }
        if (!name.empty() && name.front() == '{') {
            ReadShape(nlohmann::json::parse(name), s);
            return s;
        }
    } catch (const std::exception& e) {
        Log::Warning("sprite \"" + name + "\": " + e.what());
    }
    if (name == "square" || name == "rectangle") return s;
    if (name == "circle" || name == "ellipse") {
        s.kind = SpriteShape::Kind::Ellipse;
        return s;
    }
    if (name == "capsule") {
        s.kind = SpriteShape::Kind::Capsule;
        s.size = {0.5f, 1};
        return s;
    }
    s.kind = SpriteShape::Kind::Missing;
    s.fill = {1, 0, 1, 1};
    s.outline = Color::black();
    s.outlineWidth = 0.04f;
    s.glyph = "?";
    if (!name.empty())
        Log::Warning("sprite \"" + name + "\" not found in data/sprites; drawing a placeholder");
    return s;
}
}  // namespace

const SpriteShape& Sprites::Find(const std::string& name) {
    auto& cache = Cache();
    auto it = cache.find(name);
    if (it != cache.end()) return it->second;
    return cache.emplace(name, Resolve(name)).first->second;
}

void Sprites::Clear() { Cache().clear(); }
