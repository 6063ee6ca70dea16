/*
 * Works out how a canvas maps its own units to the screen or the world, and whether another canvas
 * lies above it. RootPlacement takes its scale from ComputedScaleFactor for screen canvases and
 * from the transform for world-space ones.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/core/Codecs.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/services/Device.h"
#include "platform/ui/EventSystem.h"

float Canvas::ComputedScaleFactor() const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
    Resolution screen = Device::ScreenSize();
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.width <= 0 || screen.height <= 0)
        return 1;
    // Blending logarithms treats doubling and halving as equal steps: a screen twice as wide and
    // half as high as the reference gives 1 and -1, which at a match of 0.5 makes a scale of 1,
    // where a plain average would give 1.25.
    float logW = std::log2(float(screen.width) / referenceResolution.x);
    float logH = std::log2(float(screen.height) / referenceResolution.y);
    float m = std::clamp(matchWidthOrHeight, 0.f, 1.f);
    return std::exp2(logW + (logH - logW) * m);
}

bool Canvas::isRootCanvas() const {
    const Transform* up = transform()->parent();
    if (!up) return true;
    // The answer is cached and searched for again only when a parent or its components change. The
    // chain starts at the parent, so this canvas does not count itself.
    if (above_.Changed(*up)) {
        root_ = true;
        for (const Transform* t = up; t && root_; t = t->parent())
            root_ = !t->gameObject()->GetComponent<Canvas>();
    }
    return root_;
}

UIPlacement Canvas::RootPlacement() const {
    UIPlacement p;
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (renderMode == RenderMode::WorldSpace) {
        Vector2 size = rt ? rt->sizeDelta : Vector2{100, 100};
        Vector2 piv = rt ? rt->pivot : Vector2{0.5f, 0.5f};
        Vector3 ls = transform()->lossyScale();
        p.world = true;
        p.pivot = transform()->position();
        p.scale = {ls.x, ls.y};
        // The rectangle is relative to the pivot: a width of 100 with pivot 0.5 starts at -50.
        p.rect = {-piv.x * size.x, -piv.y * size.y, size.x, size.y};
        return p;
    }
    Resolution screen = Device::ScreenSize();
    float s = ComputedScaleFactor();
    // Dividing by the scale gives the size in canvas units: 1600 pixels at scale 2 are 800 units,
    // running from -400 to 400 around the screen's centre.
    Vector2 size{float(screen.width) / s, float(screen.height) / s};
    p.pivot = {float(screen.width) / 2, float(screen.height) / 2};
    p.scale = {s, s};
    p.rect = {-size.x / 2, -size.y / 2, size.x, size.y};
    return p;
}

void Canvas::Awake() {
    // Without a current engine the canvas is simply not registered.
    if (auto* e = Engine::Current()) e->System<UISystem>().Register(this);
}

void Canvas::Reflect(Fields<Canvas>& f) {
    f("renderMode", &Canvas::renderMode);
    f("sortingOrder", &Canvas::sortingOrder);
    f("uiScaleMode", &Canvas::uiScaleMode);
    f("referenceResolution", &Canvas::referenceResolution);
    f("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
    f("scaleFactor", &Canvas::scaleFactor);
    f("worldCamera", &Canvas::worldCamera);
    f("planeDistance", &Canvas::planeDistance);
}
REGISTER_COMPONENT(Canvas);
