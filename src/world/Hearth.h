#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// A small heart: one health to the hero that touches it.
class Hearth : public Behaviour {
public:
    static void Reflect(Fields<Hearth>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;

private:
    bool taken_ = false;  // the hero's several colliders arrive in one step
};
