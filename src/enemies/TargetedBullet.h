#pragma once
#include <string>
#include <vector>

#include "enemies/AbstractBullet.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"

// The common straight shot: flies along its own up axis, hurts the hero or enemies by its priority, bursts
// on ground and props, and is sent back by the hero's guards.
class TargetedBullet : public AbstractBullet {
public:
    Ref<GameObject> parent;
    bool useGraph = false;
    bool inverseGraph = false;
    Ref<SpriteRenderer> graph;
    bool ignoreBullets = false;
    bool ignoreNPC = false;
    bool ignoreGround = false;
    bool ignoreHero = false;
    bool oneShot = true;
    float damage = 7;
    bool instantDamage = false;
    float ignoreGroundDelay = 1;
    Template prespawnEffect;
    Template effPreff;
    Template effOnDeathPreff;
    BulletPriority priority = BulletPriority::HERO;
    float lifeTime = 5;
    float speed = 10;
    std::vector<Ref<Collider2D>> triggers;
    bool released = false;
    std::string riseSound;

    // Added to the sorting order of every full hit effect; never reset, so later hits draw on top.
    static inline int totalPushCurrentLayer = 0;

    GameObject* GetOwner() const override { return parent.get(); }
    void SetDamage(float value) override { damage = value; }
    BulletPriority Priority() const override { return priority; }

    void PushSmall();
    void EffectPush();
    void KillBullet();
    void PushDamageCharacter(Collider2D* collider);
    void PushDamageOther(Collider2D* collider);

    static void Reflect(Fields<TargetedBullet>& f);

protected:
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(Collider2D* other) override;

private:
    void Remove();
    void DeathEffect();
};
