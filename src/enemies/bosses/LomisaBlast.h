#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"

// A blast column of Lomisa's hard stage: fires its shots down at a steady rate, then goes.
class LomisaBlast : public Behaviour {
public:
    int damage = 5;
    float blastCount = 1;
    float timeToInvoke = 1;
    float delayToInvoke = 1;
    Template bulletPreff;

    static void Reflect(Fields<LomisaBlast>& f);

protected:
    void FixedUpdate() override;
};
