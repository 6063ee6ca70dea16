#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// Arena decorations per aura: shows the one matching Lomisa's current aura. Off on phones.
class LomisaAuraSwitch : public Behaviour {
public:
    std::vector<Ref<GameObject>> auraObjects;
    int lastAuraID = -1;

    static void Reflect(Fields<LomisaAuraSwitch>& f);

protected:
    void Awake() override;
    void FixedUpdate() override;
};
