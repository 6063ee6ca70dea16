#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/ui/Canvas.h"

class Character;

// Gives its canvas the hero's own camera once the hero is there.
class CharacterCameraHandler : public Behaviour {
public:
    Ref<Canvas> canvas;
    Ref<Character> character;

    static void Reflect(Fields<CharacterCameraHandler>& f);

protected:
    void Start() override;
    void Update() override;
};
