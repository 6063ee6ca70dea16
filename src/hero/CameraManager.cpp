/*
 * Keeps the manager that woke last in a static reference, so Impact works without an instance and
 * does nothing when manager or animator is absent.
 */
#include "hero/CameraManager.h"

#include "platform/animation/Animator.h"
#include "platform/core/Reflect.h"
#include "platform/core/Transform.h"

void CameraManager::Awake() {
    cameraObj = this;
    transform()->SetLocalPosition({0, 1.1f, -10});
}

void CameraManager::Impact() {
    CameraManager* manager = cameraObj.get();
    if (manager && manager->anim) manager->anim->Play("Impact");
}

void CameraManager::Reflect(Fields<CameraManager>& f) { f("anim", &CameraManager::anim); }
REGISTER_COMPONENT(CameraManager);
