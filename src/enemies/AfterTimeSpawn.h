#pragma once
#include "enemies/AbstractBullet.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"

// Holds a shot in place and lets it fly, pointing up, once its time has run out.
class AfterTimeSpawn : public Behaviour {
public:
    int damage = 0;
    Ref<AbstractBullet> bullet;
    float time = 0;
    Template effect;

    static void Reflect(Fields<AfterTimeSpawn>& f);

protected:
    void Start() override;
    void Update() override;
};
