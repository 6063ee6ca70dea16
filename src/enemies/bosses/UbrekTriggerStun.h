#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

class BossUbrek;

// Ubrek's arena trap: when he flies through it he is stunned, drops and takes a little instant damage.
class UbrekTriggerStun : public Behaviour {
public:
    Ref<BossUbrek> ubrek;
    float ubrekStun = 2;
    float stunCooldown = 0;

    static void Reflect(Fields<UbrekTriggerStun>& f);

protected:
    void FixedUpdate() override;
};
