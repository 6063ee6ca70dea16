#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// Fades and locks a part of the interface: its alpha multiplies every graphic below it.
class CanvasGroup : public Behaviour {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    static void Reflect(Fields<CanvasGroup>& f);
};
