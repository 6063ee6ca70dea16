#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"

// Development levels: shows a scene camera while the hero is inside the zone.
class CameraZone : public Behaviour {
public:
    Ref<GameObject> cameraObject;  // carries the TempCamera; inactive until the hero comes

    static void Reflect(Fields<CameraZone>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerExit2D(Collider2D* other) override;
};
