#pragma once
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

// A breakable prop with integer health: hero strikes, area spells and shots break it; it can leave an
// object, roll a drop, count an achievement, and as a secret stay gone in later visits.
class Destructable : public Behaviour {
public:
    static inline std::vector<Ref<Destructable>> descructables;
    static inline bool registryMade = false;

    int health = 1;
    int curHealth = 1;
    bool dead = false;
    float timeToDestroy = 0.5f;
    bool canDamageByVelocity = true;
    int velocityDamage = 100;
    float fallDamageTime = 0.2f;
    float fallDamageDelay = 0;
    Ref<Animator> anim;
    Ref<Collider2D> col;
    Template objToSpawn;
    Ref<Rigidbody2D> rb;
    std::string destroyClip;
    std::string damageClip;
    Ref<AudioSource> source;
    Ref<SpriteRenderer> spriteRenderer;
    std::vector<std::string> hullStages;
    Template debrisEffect;
    std::string secretPreffsID;
    std::string onDestroyAchievement;
    std::string achievementCondition;

    float velocity() const;

    static std::vector<Destructable*> GetAtPoint(Vector2 point, float distance);
    static void TakeDamageSplash(int damage, Vector2 point, float range);
    void DamageObject(int count);
    void DamageObject(int count, Vector2 hitPoint);
    void DestroyObject();
    void LateDestroy();
    void UpdateSprite();

    static void Reflect(Fields<Destructable>& f);

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(Collider2D* other) override;

private:
    void OnPreffs();
    bool StartSecret();
};
