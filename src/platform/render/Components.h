#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Reflect.h"
#include "platform/Vector.h"

// A texture placement shared by renderers that scroll (backgrounds, conveyor lines).
struct Material {
    Vector2 mainTextureOffset;
    Vector2 mainTextureScale{1, 1};
    static void Reflect(Fields<Material>& f) {
        f("mainTextureOffset", &Material::mainTextureOffset);
        f("mainTextureScale", &Material::mainTextureScale);
    }
};

// An orthographic view: `size` is half the visible height in world units, centred on the transform.
class Camera : public Behaviour {
public:
    float orthographicSize = 5;
    bool active = true;
    Color backgroundColor{0.12f, 0.14f, 0.2f, 1};
    int depth = 0;  // several active cameras: the highest draws

    static Camera* main();  // the camera that draws, or null
    Vector2 WorldToScreenPoint(Vector2 world, int screenWidth, int screenHeight) const;  // pixels, y down
    Vector2 ScreenToWorldPoint(Vector2 screen, int screenWidth, int screenHeight) const;
    static void Reflect(Fields<Camera>& f);
};

// Ordering shared by everything drawn in the world.
class Renderer2D : public Behaviour {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    std::uint64_t creationOrder() const { return creation_; }
    static int SortingLayerIndex(const std::string& name);  // from data/sorting_layers.json, else built in

protected:
    Renderer2D();

private:
    std::uint64_t creation_;
};

// Draws a named sprite: data/sprites/<name>.png, else the shape data/sprites/<name>.json, else a placeholder.
class SpriteRenderer : public Renderer2D {
public:
    std::string sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    Material material;
    static void Reflect(Fields<SpriteRenderer>& f);
};

class LineRenderer : public Renderer2D {
public:
    std::vector<Vector3> points;
    float width = 0.1f;
    Color color = Color::white();
    bool useWorldSpace = true;
    Material material;
    void SetPosition(int index, Vector3 point);
    int positionCount() const { return int(points.size()); }
    void SetPositionCount(int count) { points.resize(size_t(count < 0 ? 0 : count)); }
    static void Reflect(Fields<LineRenderer>& f);
};

// A point light, drawn as an additive glow over the sprites.
class Light2D : public Behaviour {
public:
    float intensity = 1;
    float range = 3;  // world units
    Color color = Color::white();
    static void Reflect(Fields<Light2D>& f);
};

// A text label placed in the world; its font size is the line height in world units.
class TextRenderer : public Renderer2D {
public:
    std::string text;
    float fontSize = 0.5f;  // world units of line height
    Color color = Color::white();
    int alignment = 1;  // 0 left, 1 centre, 2 right of the transform
    static void Reflect(Fields<TextRenderer>& f);
};
