#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/ReflectDecl.h"

// Hides a panel on the platform it does not belong to: a desktop panel on the phone, or the other way.
class UIPlatformDifferense : public Behaviour {
public:
    Ref<GameObject> objPanel;
    bool isPlatformPC = false;
    bool disableThis = false;

    void Awake() override;

    static void Reflect(Fields<UIPlatformDifferense>& f);
};
