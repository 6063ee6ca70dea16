#pragma once
#include "platform/animation/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/physics/Rigidbody2D.h"

// A falling water drop that bursts on its first contact.
class DWater : public Behaviour {
public:
    Ref<Animator> anim;
    Ref<Rigidbody2D> rb;
    bool isTriggered = false;

    void LateDestroy();

    static void Reflect(Fields<DWater>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
};
