#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

class BossUbrek;

// Ubrek's scythe trigger: he strikes whenever he comes close above the hero.
class UbrekTaran : public Behaviour {
public:
    Ref<BossUbrek> ubrek;
    int damage = 10;
    float stun = 1;

    static void Reflect(Fields<UbrekTaran>& f);

protected:
    void Update() override;
};
