#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

class Animator;

// The hero's own camera, a child of the hero; it can shake.
class CameraManager : public Behaviour {
public:
    static inline Ref<CameraManager> cameraObj;
    Ref<Animator> anim;

    static void Impact();

    static void Reflect(Fields<CameraManager>& f);

protected:
    void Awake() override;
};
