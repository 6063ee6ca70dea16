#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Transform.h"

// An intro camera: travels from a point to the hero, shows the hero and removes itself on arrival.
class CameraFollow : public Behaviour {
public:
    Ref<Transform> selected;
    Ref<Transform> original_pos;
    bool chek = false;
    float accelerate = 0.01f;
    float curr_speed = 0.01f;
    float speed = 0;

    static void Reflect(Fields<CameraFollow>& f);

protected:
    void Update() override;
};
