#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// Put on each enemy Sildra summons: the enemy goes with her.
class BossSildraTrecker : public Behaviour {
public:
    static void Reflect(Fields<BossSildraTrecker>& f);

protected:
    void FixedUpdate() override;
};
