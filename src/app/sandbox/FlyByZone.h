#pragma once
#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// Development levels: the first time the hero enters, a fly-by camera shows a distant spot and comes back.
class FlyByZone : public Behaviour {
public:
    Vector2 posA;
    Vector2 posB;
    float speed = 8;
    float pause = 1;
    bool used = false;

    static void Reflect(Fields<FlyByZone>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
};
