#pragma once
#include "enemies/AbstractBullet.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"
#include "platform/render/SpriteRenderer.h"

namespace legacy {

// The first prototype's straight shot: flies along `direction` for a second and hurts the first unit it
// touches that is not its shooter.
class Bullet : public Behaviour {
public:
    float shootingRate = 5;
    Template effPreff;
    BulletPriority priority = BulletPriority::HERO;
    float shootCooldown = 0;
    Ref<GameObject> parent;
    float speed = 10;
    Vector3 direction;
    Ref<SpriteRenderer> sprite;

    void Parent(GameObject* value) { parent = value; }
    void Direction(Vector3 value) { direction = value; }
    void Сolor(Color value);
    bool CanAttack() const { return shootCooldown <= 1; }

    void AwakeBullet();
    void EffectPush();
    void PushSmall();

    static void Reflect(Fields<Bullet>& f);

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(Collider2D* other) override;

protected:
    void Spend();
    bool spent_ = false;  // removed already: the rest of this step's contacts find a shot that is gone
};

}  // namespace legacy
