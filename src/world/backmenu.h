#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// A shortcut: anything entering its trigger goes back to the main menu.
class backmenu : public Behaviour {
public:
    static void Reflect(Fields<backmenu>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
};
