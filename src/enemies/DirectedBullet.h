#pragma once
#include <vector>

#include "enemies/AbstractBullet.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"
#include "platform/physics/Collider2D.h"

// A level-placed shot flying along a fixed direction of its own axes: hurts the hero and enemies unless the
// hero owns it, and bursts on ground, guards and anything else it does not fly through.
class DirectedBullet : public AbstractBullet {
public:
    Ref<GameObject> parent;
    Vector2 dir;
    bool oneShot = true;
    float damage = 10;
    Template effPreff;
    BulletPriority priority = BulletPriority::HERO;
    float lifeTime = 5;
    std::vector<Ref<Collider2D>> triggers;

    GameObject* GetOwner() const override { return parent.get(); }
    void SetDamage(float value) override { damage = value; }
    BulletPriority Priority() const override { return priority; }

    void PushSmall();
    void EffectPush();

    static void Reflect(Fields<DirectedBullet>& f);

protected:
    void FixedUpdate() override;
    void OnTriggerEnter2D(Collider2D* other) override;

private:
    static constexpr float speed = 10;
    void Remove();
};
