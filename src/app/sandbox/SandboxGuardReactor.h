#pragma once
#include "enemies/Enemy.h"

// A target that stands still and answers the hero's guards, for trying the guard stun.
class SandboxGuardReactor : public Enemy {
public:
    bool OnShieldReaction() override { return true; }

    static void Reflect(Fields<SandboxGuardReactor>& f);

protected:
    void FixedUpdate() override;
};
