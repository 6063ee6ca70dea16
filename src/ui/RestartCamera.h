#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// Binds its canvas to the scene's camera. Canvases here draw through the main camera already, so only a
// missing camera is worth a word.
class RestartCamera : public Behaviour {
public:
    static void Reflect(Fields<RestartCamera>& f);

protected:
    void Awake() override;
};
