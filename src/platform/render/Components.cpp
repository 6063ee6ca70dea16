/*
 * Implements the render components as plain data that Reflect exposes by field name, plus the few
 * computations they need. Renderers take a creation number and a sorting layer, whose index comes
 * from a list read once. Camera picks the active camera of greatest depth and maps between world
 * units and pixels. Registration at the end ties the component types to their field lists.
 */
#include "platform/render/Components.h"

#include <fstream>

#include "platform/Engine.h"
#include "platform/Paths.h"
#include "platform/Transform.h"

namespace {
std::uint64_t nextCreation = 0;
}

// Pre-increment makes the first number 1, and later renderers get larger ones.
Renderer2D::Renderer2D() : creation_(++nextCreation) {}

// The position in the list is the layer's index, so with the built-in names "Foreground" gives 2.
// The list is built on the first call and kept, so later edits to the file have no effect while
// the program runs.
int Renderer2D::SortingLayerIndex(const std::string& name) {
    static const std::vector<std::string> layers = [] {
        std::vector<std::string> list;
        std::ifstream in(Paths::ContentDir() / "sorting_layers.json");
        if (in) {
            try {
                for (auto& n : json::parse(in)) list.push_back(n.get<std::string>());
            } catch (const std::exception&) {
                // An entry that is not a string throws after earlier ones were added, so the
                // partial list is dropped and the built-in one takes over.
                list.clear();
            }
        }
        if (list.empty()) list = {"Background", "Default", "Foreground", "UI"};
        return list;
    }();
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i] == name) return int(i);
    return 1;  // unknown layers sort with Default
}

Camera* Camera::main() {
    Camera* best = nullptr;
    for (Camera* c : FindObjectsOfType<Camera>()) {
        if (!c->active || !c->enabled()) continue;
        // On equal depth the camera found first stays.
        if (!best || c->depth > best->depth) best = c;
    }
    return best;
}

Vector2 Camera::WorldToScreenPoint(Vector2 world, int screenWidth, int screenHeight) const {
    Vector3 p = transform()->position();
    // With size 5 and height 1000 this is 100 pixels a unit: on a 1600 wide screen, a point 2
    // right and 1 up of the camera maps to (1000, 400).
    float ppu = float(screenHeight) / (2 * (orthographicSize > 0.0001f ? orthographicSize : 0.0001f));
    return {(world.x - p.x) * ppu + screenWidth * 0.5f, screenHeight * 0.5f - (world.y - p.y) * ppu};
}

Vector2 Camera::ScreenToWorldPoint(Vector2 screen, int screenWidth, int screenHeight) const {
    Vector3 p = transform()->position();
    float ppu = float(screenHeight) / (2 * (orthographicSize > 0.0001f ? orthographicSize : 0.0001f));
    return {(screen.x - screenWidth * 0.5f) / ppu + p.x, (screenHeight * 0.5f - screen.y) / ppu + p.y};
}

void Camera::Reflect(Fields<Camera>& f) {
    f("orthographicSize", &Camera::orthographicSize);
    f("active", &Camera::active);
    f("backgroundColor", &Camera::backgroundColor);
    f("depth", &Camera::depth);
}

// Renderer2D has no Reflect of its own, so the renderers list its sorting fields themselves.
void SpriteRenderer::Reflect(Fields<SpriteRenderer>& f) {
    f("sprite", &SpriteRenderer::sprite);
    f("color", &SpriteRenderer::color);
    f("flipX", &SpriteRenderer::flipX);
    f("flipY", &SpriteRenderer::flipY);
    f("sortingLayerName", &SpriteRenderer::sortingLayerName);
    f("sortingOrder", &SpriteRenderer::sortingOrder);
    f("material", &SpriteRenderer::material);
}

void LineRenderer::SetPosition(int index, Vector3 point) {
    if (index < 0) return;
    // Writing past the end grows the line: index 4 on two points makes five, with points 2 and 3
    // left at their default value.
    if (size_t(index) >= points.size()) points.resize(size_t(index) + 1);
    points[size_t(index)] = point;
}

void LineRenderer::Reflect(Fields<LineRenderer>& f) {
    f("points", &LineRenderer::points);
    f("width", &LineRenderer::width);
    f("color", &LineRenderer::color);
    f("useWorldSpace", &LineRenderer::useWorldSpace);
    f("sortingLayerName", &LineRenderer::sortingLayerName);
    f("sortingOrder", &LineRenderer::sortingOrder);
    f("material", &LineRenderer::material);
}

void Light2D::Reflect(Fields<Light2D>& f) {
    f("intensity", &Light2D::intensity);
    f("range", &Light2D::range);
    f("color", &Light2D::color);
}

void TextRenderer::Reflect(Fields<TextRenderer>& f) {
    f("text", &TextRenderer::text);
    f("fontSize", &TextRenderer::fontSize);
    f("color", &TextRenderer::color);
    f("alignment", &TextRenderer::alignment);
    f("sortingLayerName", &TextRenderer::sortingLayerName);
    f("sortingOrder", &TextRenderer::sortingOrder);
}

REGISTER_COMPONENT(Camera);
REGISTER_COMPONENT(SpriteRenderer);
REGISTER_COMPONENT(LineRenderer);
REGISTER_COMPONENT(Light2D);
REGISTER_COMPONENT(TextRenderer);
