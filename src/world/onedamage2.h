#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"

// A one-time hit of 10; anything touching it makes it vanish.
class onedamage2 : public Behaviour {
public:
    static void Reflect(Fields<onedamage2>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
};
