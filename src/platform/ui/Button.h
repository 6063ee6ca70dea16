#pragma once
#include "platform/core/ReflectDecl.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

// Calls its wired operations when clicked, tapped or submitted.
class Button : public Selectable {
public:
    UIEvent onClick;
    void Press();  // what a click does; nothing when not interactable
    void OnSubmit() override { Press(); }
    static void Reflect(Fields<Button>& f);
};
