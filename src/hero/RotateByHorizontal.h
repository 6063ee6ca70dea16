#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// Tilts a decoration about x with the hero's run: upright standing, leaning into the way he runs.
class RotateByHorizontal : public Behaviour {
public:
    static void Reflect(Fields<RotateByHorizontal>& f);

protected:
    void Update() override;
};
