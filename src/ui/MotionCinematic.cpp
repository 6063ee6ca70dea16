/*
 * Eases a UI rectangle toward a target position and scale, covering a fraction of the remaining
 * gap each frame. Start must run first, since it finds the rectangle and turns offset into the
 * target; without a RectTransform both methods do nothing.
 */
#include "ui/MotionCinematic.h"

#include <algorithm>

#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

void MotionCinematic::Start() {
    rect = dynamic_cast<RectTransform*>(transform());
    if (!rect) return;
    if (useStartParams) {
        rect->anchoredPosition += Vector2{startPosition.x, startPosition.y};
        rect->SetLocalScale(startScale);
    }
    // Turns offset from a relative shift into an absolute target, after the start shift: x 100,
    // startPosition 20 and offset 30 give a target of 150.
    offset.x += rect->anchoredPosition.x;
    offset.y += rect->anchoredPosition.y;
}

void MotionCinematic::Update() {
    if (!rect) return;
    const float dt = Time::deltaTime();
    // With positionSpeed 6 and a 0.02 frame, t is 0.02, or 2% of the gap. The clamp prevents
    // overshoot on long frames.
    float t = std::clamp(positionSpeed / 6 * dt, 0.f, 1.f);
    Vector2 p = rect->anchoredPosition;
    rect->anchoredPosition = {p.x + (offset.x - p.x) * t, p.y + (offset.y - p.y) * t};
    float u = std::clamp(scaleSpeed / 6 * dt, 0.f, 1.f);
    Vector3 s = rect->localScale();
    // The picture is flat: only x and y scale matter.
    rect->SetLocalScale({s.x + (scale.x - s.x) * u, s.y + (scale.y - s.y) * u, 0});
}

void MotionCinematic::Reflect(Fields<MotionCinematic>& f) {
    f("useStartParams", &MotionCinematic::useStartParams);
    f("startPosition", &MotionCinematic::startPosition);
    f("startScale", &MotionCinematic::startScale);
    f("offset", &MotionCinematic::offset);
    f("scale", &MotionCinematic::scale);
    f("positionSpeed", &MotionCinematic::positionSpeed);
    f("scaleSpeed", &MotionCinematic::scaleSpeed);
}
REGISTER_COMPONENT(MotionCinematic);
