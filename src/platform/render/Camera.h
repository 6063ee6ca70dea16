#pragma once
#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// An orthographic view: `size` is half the visible height in world units, centred on the transform.
class Camera : public Behaviour {
public:
    Camera();
    ~Camera() override;
    Camera(const Camera&) = delete;
    Camera& operator=(const Camera&) = delete;
    float orthographicSize = 5;
    bool active = true;
    Color backgroundColor{0.12f, 0.14f, 0.2f, 1};
    int depth = 0;  // several active cameras: the highest draws

    static Camera* main();  // the camera that draws, or null
    Vector2 WorldToScreenPoint(Vector2 world, int screenWidth, int screenHeight) const;  // pixels, y down
    Vector2 ScreenToWorldPoint(Vector2 screen, int screenWidth, int screenHeight) const;
    static void Reflect(Fields<Camera>& f);
};
