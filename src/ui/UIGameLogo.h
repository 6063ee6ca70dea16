#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"

// The game's logo, shown the first time the menu is entered in a run.
class UIGameLogo : public Behaviour {
public:
    static inline bool isLoaded = false;
    Ref<GameObject> logoGroup;

    static void Reflect(Fields<UIGameLogo>& f);

protected:
    void OnEnable() override;
};
