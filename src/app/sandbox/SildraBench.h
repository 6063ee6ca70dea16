#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// A bench for scripted runs of Sildra's arena: keys force her health down through her own damage
// operations, retrying while a walk keeps her immune, so a run reaches her later stages quickly.
//   1 to 60 %   4 to 45 %   2 to 30 %   3 to nothing   0 the hero stays at full health (or no longer)
//   9 the hero loses all his health
class SildraBench : public Behaviour {
public:
    int hitPercent = -1;  // the share she is being brought down to; -1 when none
    bool keepHero = false;

    static void Reflect(Fields<SildraBench>& f);

protected:
    void Update() override;
};
