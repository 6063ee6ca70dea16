#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "world/WalkablePlatform.h"

// A walkable platform that vanishes when anything enters its trigger; a hero riding it falls.
class pyt : public Behaviour {
public:
    Ref<WalkablePlatform> platform;

    static void Reflect(Fields<pyt>& f);

protected:
    void Awake() override;
    void OnTriggerEnter2D(Collider2D* other) override;
};
