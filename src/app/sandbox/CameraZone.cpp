#include "app/sandbox/CameraZone.h"

#include "hero/Hero.h"
#include "platform/core/Reflect.h"
#include "platform/physics/CircleCollider2D.h"

namespace {
// The hero's round foot collider only, so his other shapes do not switch the camera twice.
bool IsHeroFoot(Collider2D* other) {
    return other && other->IsExactly<CircleCollider2D>() && Hero::Of(other->gameObject());
}
}  // namespace

void CameraZone::OnTriggerEnter2D(Collider2D* other) {
    if (IsHeroFoot(other) && cameraObject) cameraObject->SetActive(true);
}

void CameraZone::OnTriggerExit2D(Collider2D* other) {
    if (IsHeroFoot(other) && cameraObject) cameraObject->SetActive(false);
}

void CameraZone::Reflect(Fields<CameraZone>& f) { f("cameraObject", &CameraZone::cameraObject); }
REGISTER_COMPONENT(CameraZone);
