#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/physics/Collider2D.h"

// Keeps one collider of the arena from touching Lomisa.
class LomisaColliderHandler : public Behaviour {
public:
    Ref<Collider2D> handlerCollider;

    static void Reflect(Fields<LomisaColliderHandler>& f);

protected:
    void OnEnable() override;
};
