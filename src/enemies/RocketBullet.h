#pragma once
#include "enemies/AbstractBullet.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"
#include "platform/physics/Collider2D.h"

// The homing rocket: flies along its up axis, bends it toward a point and then toward its target, and
// explodes on the hero, on other shots, on arrival or when its time runs out.
class RocketBullet : public AbstractBullet {
public:
    Vector3 targetPoint;
    Ref<Transform> target;
    bool targetObject = false;
    int damage = 0;
    float flySpeed = 8;
    float rotSpeed = 4;
    float multiSpeed = 2;
    Template effect;
    float lifeTime = 0;
    bool init = false;

    // The shooter places and turns the rocket and sets its damage first.
    void StartRocket(Vector3 point, Transform* homeOn, float seconds, bool homing);
    void NonShotLayer();
    void ShotLayer();
    void SetDamage(float value) override { damage = int(value); }

    static void Reflect(Fields<RocketBullet>& f);

protected:
    void FixedUpdate() override;
    void OnTriggerEnter2D(Collider2D* other) override;

private:
    void Explode();
    void HitHero();
};
