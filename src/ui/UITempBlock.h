#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"

// Covers the display while the hero's temporary camera runs.
class UITempBlock : public Behaviour {
public:
    Ref<GameObject> tempBlock;  // the component's first child

    static void Reflect(Fields<UITempBlock>& f);

protected:
    void Awake() override;
    void Update() override;
};
