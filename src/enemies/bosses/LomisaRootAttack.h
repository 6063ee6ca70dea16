#pragma once
#include "enemies/bosses/LomisaDamageTrigger.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// A root of Lomisa's hard stage; its trigger hurts the hero once.
class LomisaRootAttack : public Behaviour {
public:
    Ref<LomisaDamageTrigger> trigger;

    void SetDamage(int value) {
        if (trigger) trigger->damage = value;
    }

    static void Reflect(Fields<LomisaRootAttack>& f);
};
