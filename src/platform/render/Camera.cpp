/*
 * Picks the camera that draws and converts between world units and screen pixels. Cameras enter a
 * registry on construction and leave it on destruction, and main searches that registry for the
 * current engine. The two conversions are inverses, so a change to one must be mirrored in the
 * other.
 */
#include "platform/render/Camera.h"

#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/core/Registry.h"
#include "platform/core/Transform.h"

Camera* Camera::main() {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    Camera* best = nullptr;
    Registry<Camera>::ForEachActive(*engine, [&](Camera* c) {
        // The strict comparison lets the first camera visited win when depths are equal.
        if (c->active && c->enabled() && (!best || c->depth > best->depth)) best = c;
    });
    return best;
}

Vector2 Camera::WorldToScreenPoint(Vector2 world, int screenWidth, int screenHeight) const {
    Vector3 p = transform()->position();
    // With size 5 and height 720 this is 72 pixels a unit, so a point one unit above the camera
    // lands at y 360 - 72 = 288. The floor avoids dividing by zero.
    float ppu = float(screenHeight) / (2 * (orthographicSize > 0.0001f ? orthographicSize : 0.0001f));
    return {(world.x - p.x) * ppu + screenWidth * 0.5f, screenHeight * 0.5f - (world.y - p.y) * ppu};
}

Vector2 Camera::ScreenToWorldPoint(Vector2 screen, int screenWidth, int screenHeight) const {
    Vector3 p = transform()->position();
    float ppu = float(screenHeight) / (2 * (orthographicSize > 0.0001f ? orthographicSize : 0.0001f));
    return {(screen.x - screenWidth * 0.5f) / ppu + p.x, (screenHeight * 0.5f - screen.y) / ppu + p.y};
}

Camera::Camera() { Registry<Camera>::Add(this); }
Camera::~Camera() { Registry<Camera>::Remove(this); }

void Camera::Reflect(Fields<Camera>& f) {
    f("orthographicSize", &Camera::orthographicSize);
    f("active", &Camera::active);
    f("backgroundColor", &Camera::backgroundColor);
    f("depth", &Camera::depth);
}

REGISTER_COMPONENT(Camera);
