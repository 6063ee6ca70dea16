#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/ui/Canvas.h"

class Character;

// Keeps its canvas in front of the camera the player sees through: the hero's own, or with switchCamera
// the temporary camera of a cut-scene or area view while one is set.
class UICameraHandler : public Behaviour {
public:
    bool switchCamera = false;
    Ref<Character> character;
    Ref<Canvas> canvas;

    static void Reflect(Fields<UICameraHandler>& f);

protected:
    void Update() override;
};
