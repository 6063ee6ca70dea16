#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"
#include "world/Interactable.h"

// An area that switches a sound object on when entered.
class zvykpronza : public Interactable {
public:
    Ref<GameObject> zvykTela;

    void OnReactionEnter() override;
    void OnReactionExit() override;

    static void Reflect(Fields<zvykpronza>& f);
};
