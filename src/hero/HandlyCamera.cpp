/*
 * Spawns a fly-by camera from the level's template and hands it its route. Awake publishes the
 * instance through a static reference, which both static calls use to find the template and the
 * last camera made.
 */
#include "hero/HandlyCamera.h"

#include "hero/LookBack.h"
#include "level/LevelLinks.h"
#include "platform/core/Reflect.h"

void HandlyCamera::Awake() { handlyCamera = this; }

GameObject* HandlyCamera::CreateHandly(Vector2 posA, Vector2 posB, float speed, float pause) {
    HandlyCamera* maker = handlyCamera.get();
    if (!maker || !maker->handlyCameraPreff) return nullptr;
    GameObject* camera = Instantiate(maker->handlyCameraPreff, Vector3{posA.x, posA.y, 0});
    if (!camera) return nullptr;
    maker->lastCamera = camera;
    // The skip callback captures nothing and looks the camera up again when it runs, so a fly-by
    // that has already ended is passed over.
    LevelLinks::SkipWith([] { SkipCamera(); }, true);
    if (auto* look = camera->GetComponent<LookBack>()) {
        look->speed = speed;
        look->pause = pause;
        look->posA = posA;
        look->posB = posB;
        // Begin comes last, once the route is filled in.
        look->Begin();
    }
    return camera;
}

void HandlyCamera::SkipCamera() {
    HandlyCamera* maker = handlyCamera.get();
    if (!maker || !maker->lastCamera) return;
    if (auto* look = maker->lastCamera->GetComponent<LookBack>()) look->End();
}

void HandlyCamera::Reflect(Fields<HandlyCamera>& f) {
    f("handlyCameraPreff", &HandlyCamera::handlyCameraPreff);
    f("lastCamera", &HandlyCamera::lastCamera);
}
REGISTER_COMPONENT(HandlyCamera);
