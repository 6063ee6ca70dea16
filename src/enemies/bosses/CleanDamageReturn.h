#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// A pick-up of Ubrek's arena: the hero's touch clears the damage-return percent.
class CleanDamageReturn : public Behaviour {
public:
    static void Reflect(Fields<CleanDamageReturn>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
};
