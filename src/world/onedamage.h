#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"

// A one-time hit of 10 that never kills; it vanishes when the hero touches it.
class onedamage : public Behaviour {
public:
    static void Reflect(Fields<onedamage>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
};
