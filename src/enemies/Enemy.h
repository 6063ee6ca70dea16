#pragma once
#include <optional>
#include <string>
#include <vector>

#include "enemies/EnemyBuff.h"
#include "enemies/EnemySound.h"
#include "level/EnemyHealthBar.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Routine.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

class ColorBlink;

// One hit on an enemy as a Take* operation hands it on.
struct EnemyHit {
    enum class Type { Damage, Punch, Instant, Stun, InstaStun };
    Type type = Type::Damage;
    int count = 0;   // the damage of Damage, Punch and Instant
    float time = 0;  // how long a Stun or InstaStun holds
    Vector2 from{};  // where a Stun came from
    // A Stun's push when the caller names one; the base rule pushes by 5 otherwise.
    std::optional<float> force;
    bool absorbed = false;  // the kind met the hit its own way in BeforeHit: the base rule is skipped

    static EnemyHit Wound(Type type, int count) {
        EnemyHit hit;
        hit.type = type;
        hit.count = count;
        return hit;
    }
    static EnemyHit Stunning(Type type, float time, Vector2 from = {}, std::optional<float> force = {}) {
        EnemyHit hit;
        hit.type = type;
        hit.time = time;
        hit.from = from;
        hit.force = force;
        return hit;
    }

    bool Strike() const { return type == Type::Damage || type == Type::Punch; }
    bool Stun() const { return type == Type::Stun; }
};

// Base of every enemy kind and boss: health and hurt tick, stun, buffs, animation state, ground probes,
// the registry of live enemies and the gate that decides each physics step whether the kind may act.
// A kind's FixedUpdate runs Enemy::FixedUpdate() first and acts only when BreakStage() answers false.
class Enemy : public Behaviour {
public:
    enum class EnemyAnimaStates {
        Idle = 0,
        Walk = 1,
        Jump = 2,
        Die = 3,
        Spell1 = 4,
        Spell2 = 5,
        Damage = 6,
        Spell3 = 7,
        Spell4 = 8,
        Spell5 = 9,
        Spell6 = 10,
        Spell7 = 11,
        Spell8 = 12,
        Spell9 = 13,
        Spell10 = 14,
        Spell11 = 15,
        Spell12 = 16,
    };
    using EnemyBuffs = ::EnemyBuffs;
    using Hit = EnemyHit;

    bool checkDebugState = false;
    bool isEnemyActive = true;
    bool isEnemyBoss = false;
    Vector3 healthBarOffset;
    Ref<EnemyHealthBar> healthBar;
    Ref<SpriteRenderer> sp;
    bool isTriggered = false;
    bool isFreezed = false;
    bool isDead = false;

    // Live started enemies in joining order; entries of objects removed without dying are skipped.
    static inline std::vector<Ref<Enemy>> allEnemies;
    // Holds every enemy and boss while set (the hero sets it while it is locked).
    static inline bool pauseAction = false;

    EnemyAnimaStates State() const { return _state; }
    void State(EnemyAnimaStates value);
    int CurHealth() const { return health; }
    int MaxHealth() const { return maxHealth; }
    float damageTime() const { return takeDamageTick; }
    bool IsFacedRight() const { return facedRight; }

    void SetTriggered();
    void SetTarget(Transform* newTarget);
    void Freeze() { isFreezed = true; }
    void Unfreeze() { isFreezed = false; }
    void SetAnimation(const std::string& name);
    bool IsAnimation(const std::string& name) const;
    static void PauseEnemyAction(bool pause) { pauseAction = pause; }
    void RestartEnum();

    // Movement.
    virtual void Jump(Vector2 dir);
    virtual void Walk(Vector2 dir);
    unsigned char IsNearGround(Vector2 side);
    void FaceToTarget();
    void FaceToDirection(Vector2 dir);

    // Damage, stun, buffs and death.
    virtual void Die();
    virtual bool CanSpawnEnemy() { return false; }
    virtual void TakeBuff(EnemyBuff buff);
    // Each hit below goes as one Hit through the kind's AcceptsHit and BeforeHit, the base rule, AfterHit.
    void TakeStun(float time, Vector2 pos) { Receive(Hit::Stunning(Hit::Type::Stun, time, pos)); }
    void TakeStun(float time, Vector2 pos, float force) {
        Receive(Hit::Stunning(Hit::Type::Stun, time, pos, force));
    }
    void TakeInstaStun(float time) { Receive(Hit::Stunning(Hit::Type::InstaStun, time)); }
    void TakeDamage(int count) { Receive(Hit::Wound(Hit::Type::Damage, count)); }
    void TakeDamagePunch(int count) { Receive(Hit::Wound(Hit::Type::Punch, count)); }
    void TakeInstantDamage(int count) { Receive(Hit::Wound(Hit::Type::Instant, count)); }
    virtual void TakeHeal(int count);
    virtual bool OnShieldReaction() { return false; }
    void SetHealth(int value);
    void Kill();
    void BreakAllBuffs();
    static std::vector<Enemy*> GetAtPoint(Vector2 point, float distance);

    // What an ordinary enemy loses of a hit of `count` with resistance r (percent plus Armor buff).
    static int DamageTaken(int count, float resistance);

    static void Reflect(Fields<Enemy>& f);

protected:
    int health = 5;
    int maxHealth = 5;
    float damageResistance = 0;
    float speed = 2;
    float jumpForce = 16;
    int energy = 0;
    float takeDamageDelay = 0.35f;
    float takeDamageTick = 0;
    Ref<ColorBlink> blink;
    Ref<Animator> anim;
    Ref<Collider2D> col;
    Ref<Rigidbody2D> rb;
    Ref<AudioSource> aud;
    Ref<Transform> target;
    bool facedRight = false;
    bool isGrounded = false;
    float stunTime = 0;
    EnemyAnimaStates _state = EnemyAnimaStates::Idle;
    std::vector<EnemyBuff> buffs;
    std::vector<EnemySound> sounds;
    bool ignoreStunsAndDamage = false;
    float groundExitTime = 0;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
    virtual void OnDestroyEnemy() {}
    virtual void OnTriggerExitD(Collider2D* other);
    virtual void ShotLayer();
    virtual void NonShotLayer();

    // A kind says here once which hits it ignores: a refused hit leaves no trace at all.
    virtual bool AcceptsHit(const Hit&) const { return true; }
    // What a kind does on an accepted hit before the base rule: it may reshape the hit or absorb it.
    virtual void BeforeHit(Hit&) {}
    // For the few rules that read the outcome (the health left, the stage reached); runs after an absorbed
    // hit too.
    virtual void AfterHit(const Hit&) {}

    bool StandartAnims() const;
    void PlayUnlessCurrent(const std::string& name);
    void PlayShot(const std::string& name, bool breakOther);
    bool BreakStage();
    float GetBuffValue(EnemyBuffs buffType) const;

    // While a swing cools down: a swing cut short frees the enemy at once, one still playing holds the step
    // until its animation time is up (Finished on the step it ends), and the cooldown falls otherwise.
    enum class SwingRecovery { Ready, Playing, Finished };
    SwingRecovery RecoverFromSwing(float& fireDelay, float& animationDelay, float dt);
    // The hero is level with the enemy (less than `reach` apart in x): it stands, idle once grounded.
    bool IdleWhenLevelWith(float dx, float reach);
    // One step along `side` as the ground probe allows: stand, jump the step, or walk. A hopping kind also
    // jumps while it walks on open ground.
    void StepToward(Vector2 side, bool hopping = false);
    // The melee swing: a spent swing idles, a cooling one waits, else `animation` starts and LateDamage
    // follows after `strikeDelay`, both timers re-armed.
    void SwingMelee(float& fireDelay, float& animationDelay, float fireRate, float animationRate,
                    const std::string& animation, float strikeDelay);
    // The swing lands while `animation` still plays: the hero within 1 of the point 2/3 ahead is hit.
    void LandMeleeStrike(const std::string& animation, float damage);
    // The ray-cast form of the same strike: a ray 2.25 ahead hits the hero, or rings on a guard in the way.
    void LandRayStrike(const std::string& animation, float damage);
    // A caster's charge: `receiver` takes a fresh copy of each model buff, its effect shown on the receiver.
    void GiveBuffs(Enemy& receiver, const std::vector<EnemyBuff>& models);

private:
    bool takeDamageTrigger = false;
    float jumpDelay = 0;
    Vector2 originStartPoint;
    bool lootDroped = false;
    int samePosJumpsLimiter = 0;
    Vector2 samePosJumps;
    Ref<Transform> parts_;  // the turned parts under the sprite, found once: facing runs every step

    Routine _EnumMechine();
    void LateDie();
    void IgnoreHero();
    void AttachHealthBar();
    void FeedHealthBar();
    void Receive(Hit hit);
    void ApplyDamage(int count);
    void ApplyInstantDamage(int count);
    void ApplyStun(float time, Vector2 pos, float force);
    void ApplyInstaStun(float time);
    void SetMirror(bool mirrored);
    void DeathNow();
    Vector2 Position2D() const;
};

REFLECT_ENUM(Enemy::EnemyAnimaStates, Idle, Walk, Jump, Die, Spell1, Spell2, Damage, Spell3, Spell4, Spell5,
             Spell6, Spell7, Spell8, Spell9, Spell10, Spell11, Spell12);
