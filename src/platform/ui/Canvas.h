#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/render/Camera.h"
#include "platform/ui/AncestorChain.h"
#include "platform/ui/RectTransform.h"

// The root of an interface: screen-space overlay scaled from a reference resolution, or placed in the world
// (sizeDelta in canvas units, the transform's scale turning them into world units, seen through the main
// camera). ScreenSpaceCamera is drawn as an overlay: with one orthographic camera the result is the same.
class Canvas : public Behaviour {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{800, 600};
    float matchWidthOrHeight = 0;  // 0 follows the width, 1 the height, between: a blend in log space
    float scaleFactor = 1;         // ConstantPixelSize
    // The camera a camera-space canvas stands in front of, and how far; with one orthographic camera the
    // overlay looks the same whichever it is, but gameplay hands the canvas the camera it sees through.
    Ref<Camera> worldCamera;
    float planeDistance = 100;

    float ComputedScaleFactor() const;
    bool isRootCanvas() const;  // no canvas above it
    UIPlacement RootPlacement() const;

    static void Reflect(Fields<Canvas>& f);

protected:
    void Awake() override;

private:
    // Asked of every canvas on every collect: looked for again only when the parents change.
    mutable AncestorChain above_;
    mutable bool root_ = true;
};
REFLECT_ENUM(Canvas::RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace);
REFLECT_ENUM(Canvas::ScaleMode, ConstantPixelSize, ScaleWithScreenSize);
