#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// Counts its object as a caught item for the level statistics when the object goes.
class ItemCatch : public Behaviour {
public:
    static void Reflect(Fields<ItemCatch>& f);

protected:
    void OnDestroy() override;
};
