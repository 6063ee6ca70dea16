#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/ReflectDecl.h"

// A button shown on both platforms, animated only on the desktop; its phone-only stand-in goes away.
class Switcher_button_pc_ad : public Behaviour {
public:
    Ref<GameObject> off_;
    bool PC = false;
    bool android = false;

    void Start() override;
    bool IsPC() const { return true; }
    bool isandroid() const { return true; }

    static void Reflect(Fields<Switcher_button_pc_ad>& f);
};
