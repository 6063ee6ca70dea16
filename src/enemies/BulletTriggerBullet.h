#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/physics/Collider2D.h"

class TargetedBullet;

// Once its shot has touched a hero-side collider, turns the first unarmed shot it meets its own way.
class BulletTriggerBullet : public Behaviour {
public:
    Ref<TargetedBullet> bullet;
    bool isTriggered = false;

    static void Reflect(Fields<BulletTriggerBullet>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
};
