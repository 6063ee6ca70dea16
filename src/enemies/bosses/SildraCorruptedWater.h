#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// A corrupted water of Sildra's arena: it joins her list of waters, which her last stage summons from;
// one made while she is gone removes itself.
class SildraCorruptedWater : public Behaviour {
public:
    static void Reflect(Fields<SildraCorruptedWater>& f);

protected:
    void Start() override;
};
