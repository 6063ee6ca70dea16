#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// A shortcut back to the main menu, by its trigger or by its Menu() hook.
class ReturnMenu : public Behaviour {
public:
    void Menu();

    static void Reflect(Fields<ReturnMenu>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
};
