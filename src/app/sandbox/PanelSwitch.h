#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"

// Shows or hides a panel when called ("Show", "Hide" from a button): closes the test scenes' pop-up menus.
class PanelSwitch : public Behaviour {
public:
    Ref<GameObject> panel;

    void Show();
    void Hide();
    static void Reflect(Fields<PanelSwitch>& f);
};
