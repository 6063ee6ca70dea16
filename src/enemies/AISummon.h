#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"

// Marks a summoned enemy: it vanishes when its time is up, without dying, counting or dropping loot.
class AISummon : public Behaviour {
public:
    float lifeTime = 0;
    Template effect;

    static void Reflect(Fields<AISummon>& f);

protected:
    void FixedUpdate() override;
};
