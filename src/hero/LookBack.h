#pragma once
#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// A fly-by camera: travels to a far point, rests there, comes back and removes itself, the hero held all
// along.
class LookBack : public Behaviour {
public:
    Vector2 posA;
    Vector2 posB;
    float speed = 0;
    float pause = 0;
    bool started = false;
    bool back = false;
    float lastDistance = 999;

    void Begin();
    void End();

    static void Reflect(Fields<LookBack>& f);

protected:
    void Update() override;
};
