#pragma once
#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"

// The level's maker of fly-by cameras: doors, keys and levers show a distant spot through it.
class HandlyCamera : public Behaviour {
public:
    static inline Ref<HandlyCamera> handlyCamera;
    Template handlyCameraPreff;
    Ref<GameObject> lastCamera;

    // The fly-by camera, or nullptr when the level has no maker.
    static GameObject* CreateHandly(Vector2 posA, Vector2 posB, float speed, float pause);
    static void SkipCamera();

    static void Reflect(Fields<HandlyCamera>& f);

protected:
    void Awake() override;
};
