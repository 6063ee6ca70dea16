#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// A marker that disappears when the hero touches it.
class Finish : public Behaviour {
public:
    static void Reflect(Fields<Finish>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
};
