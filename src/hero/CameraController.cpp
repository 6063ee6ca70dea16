/*
 * Moves the camera a share of the remaining way to its target each frame, falling back to the
 * active character when none is set.
 */
#include "hero/CameraController.h"

#include <algorithm>

#include "hero/Character.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

void CameraController::Awake() {
    if (!target && Character::activeCharacter) target = Character::activeCharacter->transform();
}

void CameraController::Update() {
    if (!target && Character::activeCharacter) target = Character::activeCharacter->transform();
    if (!target) return;
    Vector3 t = target->position();
    Vector3 p = transform()->position();
    // With speed 2 and a 0.02 s frame the share is 4 %; the clamp stops a long frame from
    // overshooting.
    float k = std::clamp(speed * Time::deltaTime(), 0.f, 1.f);
    transform()->SetPosition({p.x + (t.x - p.x) * k, p.y + (t.y - p.y) * k, p.z + (-15 - p.z) * k});
}

void CameraController::Reflect(Fields<CameraController>& f) {
    f("n", &CameraController::n);
    f("speed", &CameraController::speed);
    f("target", &CameraController::target);
}
REGISTER_COMPONENT(CameraController);
