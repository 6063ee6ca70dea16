#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// The phone's back key quits the game from the older menus.
class BackButtonAndroid : public Behaviour {
public:
    static void Reflect(Fields<BackButtonAndroid>& f);

protected:
    void Update() override;
};
