#pragma once
#include "enemies/AbstractBullet.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"

namespace legacy {

// The legacy hero's void: flies along its own axes for its life and bursts on what it meets; it hurts the
// current hero and current enemies too, and the legacy bosses count it in their own contact step.
class Bezdna : public Behaviour {
public:
    Ref<GameObject> parent;
    Vector2 dir;
    int damage = 10;
    Template effPreff;
    BulletPriority priority = BulletPriority::HERO;
    float lifeTime = 5;
    float speed = 10;

    void EffectPush();
    void PushSmall();

    static void Reflect(Fields<Bezdna>& f);

    void FixedUpdate() override;
    void OnTriggerEnter2D(Collider2D* other) override;

private:
    void Spend();
    bool spent_ = false;
};

}  // namespace legacy
