#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// An arena object that lives only as long as Lomisa: gone when no boss is registered.
class BossLomisaHandler : public Behaviour {
public:
    static void Reflect(Fields<BossLomisaHandler>& f);

protected:
    void FixedUpdate() override;
};
