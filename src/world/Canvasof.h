#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"

// Hides one canvas, or shows it, hides another and goes on to the next scene.
class Canvasof : public Behaviour {
public:
    Ref<GameObject> canvasoff;
    Ref<GameObject> canvasoff2;

    void canvasof();
    void canvason();

    static void Reflect(Fields<Canvasof>& f);
};
