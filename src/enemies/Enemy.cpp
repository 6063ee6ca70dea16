/*
 * Runs the shared part of an enemy's life: setup and registration, the hurt, stun and buff timers,
 * the gate before a kind's own actions, and animation and sound helpers. Each physics step
 * FixedUpdate lowers the timers and picks a default target, then BreakStage reads them and answers
 * whether the kind must hold still. That order matters, since a gate asked first would judge by
 * the timers of the step before. At static initialisation the enemy list, the shared pause flag
 * and damage are also hooked into LevelLinks, through which other code reaches them.
 */
#include "enemies/Enemy.h"

#include <sstream>

#include "hero/Character.h"
#include "hero/ColorBlink.h"
#include "level/LevelHolds.h"
#include "level/LevelLinks.h"
#include "platform/base/Log.h"
#include "platform/core/Codecs.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics2D.h"
#include "services/sound/TotalSound.h"

namespace {
constexpr int kEnemyLayer = 11;
constexpr int kBossLayer = 0;

Character* Hero() { return Character::activeCharacter.get(); }

std::uint32_t DefaultMask() {
    static const std::uint32_t mask = LayerMask::GetMask({"Default"});
    return mask;
}

std::string Number(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}
}  // namespace

// Keeps `_state` and the animator's "State" integer in step; writing `_state` alone would leave
// the animator behind.
void Enemy::State(EnemyAnimaStates value) {
    _state = value;
    if (anim) anim->SetInteger("State", int(value));
}

Vector2 Enemy::Position2D() const {
    Vector3 p = transform()->position();
    return {p.x, p.y};
}

// ---- life cycle ----

void Enemy::Awake() {
    originStartPoint = Position2D();
    isEnemyActive = true;
    rb = GetComponent<Rigidbody2D>();
    aud = GetComponent<AudioSource>();
    // Children are woken with the enemy, so they may not count as active yet.
    if (!sp) sp = GetComponentInChildren<SpriteRenderer>(true);
    if (!anim) anim = GetComponentInChildren<Animator>(true);
    blink = GetComponentInChildren<ColorBlink>(true);
    // Starts at full health, whatever `health` held before.
    health = maxHealth;
    gameObject()->SetLayer(isEnemyBoss ? kBossLayer : kEnemyLayer);
}

void Enemy::Start() {
    // Entries of objects removed without dying are skipped by every walk; drop them as newcomers join.
    std::erase_if(allEnemies, [](const Ref<Enemy>& e) { return !e; });
    allEnemies.push_back(this);
    StartCoroutine(_EnumMechine());
}

void Enemy::RestartEnum() { StartCoroutine(_EnumMechine()); }

// Covers an enemy enabled before the hero exists, when the call from OnEnable finds nobody to
// ignore.
Routine Enemy::_EnumMechine() {
    // The hero may appear later than the enemy; keep asking once a second until it is there.
    while (true) {
        co_await WaitForSecondsRealtime(1);
        if (Hero()) {
            IgnoreHero();
            co_return;
        }
    }
}

void Enemy::OnEnable() { IgnoreHero(); }

// Lets the hero and the enemy pass through each other, but only for the pairs with `col`; another
// collider of the enemy still meets the hero. Inactive children of the hero are included, so parts
// switched on later are covered too.
void Enemy::IgnoreHero() {
    Character* hero = Hero();
    if (!hero || !col) return;
    for (Collider2D* c : hero->GetComponentsInChildren<Collider2D>(true))
        Physics2D::IgnoreCollision(c, col.get());
}

void Enemy::Update() {
    // Feeding stops once health reaches zero.
    if (healthBar && health > 0) FeedHealthBar();
}

void Enemy::FeedHealthBar() {
    healthBar->Health(float(maxHealth), float(health));
    Vector2 p = Position2D();
    healthBar->SetPosition({p.x + healthBarOffset.x, p.y + healthBarOffset.y});
}

void Enemy::FixedUpdate() {
    float dt = Time::deltaTime();
    // Falls even while the hero is locked or absent; the hurt, stun and buff timers below do not.
    groundExitTime -= dt;
    Character* hero = Hero();
    // Without a hero there is nothing to act against: the enemy holds still.
    if (!hero || hero->lockPlayer) return;

    // The later test wins, so an enemy both hurt and stunned shows green, not red.
    if (sp) {
        if (takeDamageTick > 0) sp->color = {1, 0, 0, 1};
        if (stunTime > 0) sp->color = {0, 1, 0, 1};
        if (takeDamageTick <= 0 && stunTime <= 0) sp->color = Color::white();
    }
    if (isDead) return;

    stunTime -= dt;
    takeDamageTick -= dt;
    if ((stunTime > 0 || takeDamageTick > 0) && isGrounded) {
        PlayUnlessCurrent("Damage");
        State(EnemyAnimaStates::Damage);
    }
    // The latch makes the return to idle happen once, on the step where both timers are spent. A
    // stun of 0.05 with steps of 0.02 leaves 0.03, 0.01, then -0.01, so the third step idles. That
    // step skips the buffs below.
    if (stunTime <= 0 && takeDamageTick <= 0 && takeDamageTrigger) {
        takeDamageTrigger = false;
        State(EnemyAnimaStates::Idle);
        SetAnimation("Idle");
        return;
    }
    if (StandartAnims() && takeDamageDelay <= 0 && stunTime <= 0 && isFreezed)
        State(isGrounded ? EnemyAnimaStates::Idle : EnemyAnimaStates::Jump);

    // Buff tick: a heal of a value-5 buff applies once a record; timed buffs run out.
    std::vector<size_t> expired;
    for (size_t i = 0; i < buffs.size(); ++i) {
        EnemyBuff& b = buffs[i];
        if (int(b.buff) == 5 && !b.used) {
            b.used = true;
            TakeHeal(int(b.value));
        }
        if (b.time != EnemyBuff::kPermanent) {
            b.time -= dt;
            if (b.time <= 0) expired.push_back(i);
        }
    }
    // Erased from the back so the remaining indices stay valid: with 1 and 3 expired, removing 1
    // first would shift record 3 to place 2.
    for (auto it = expired.rbegin(); it != expired.rend(); ++it) {
        if (buffs[*it].effect) Destroy(buffs[*it].effect.get());
        buffs.erase(buffs.begin() + std::ptrdiff_t(*it));
    }

    if (!target) target = hero->transform();
}

// True means the kind must not act in this step. The call is more than a question: it also pauses
// or resumes body and animator, refreshes `isGrounded` and may change state and clip.
bool Enemy::BreakStage() {
    Character* hero = Hero();
    if (!hero) return true;
    if (LevelHolds::PausedOrBag()) {
        if (anim) anim->speed = 0;
        // A static body neither falls nor drifts during the pause. The first call after it makes
        // the body dynamic again, including one that was static for another reason; kinematic
        // bodies are left alone.
        if (rb && rb->bodyType() == RigidbodyType2D::Dynamic) rb->SetBodyType(RigidbodyType2D::Static);
        return true;
    }
    if (anim) anim->speed = 1;
    if (rb && rb->bodyType() == RigidbodyType2D::Static) rb->SetBodyType(RigidbodyType2D::Dynamic);

    if (hero->lockPlayer) return true;
    // Unlike the pause above, these holds leave the body and animator running, so an enemy in the
    // air can still fall.
    if (hero->isDead || pauseAction || isDead || _state == EnemyAnimaStates::Die) return true;

    Vector2 p = Position2D();
    // The circle reaches from 0.45 to 1.05 below the enemy's position and sees the Default layer
    // only.
    isGrounded = Physics2D::OverlapCircle({p.x, p.y - 0.75f}, 0.3f, DefaultMask()) != nullptr;

    // Bosses skip the `isTriggered` and `isFreezed` tests, so neither flag holds them here.
    if (isEnemyBoss) {
        if (takeDamageTick > 0 || stunTime > 0) {
            State(EnemyAnimaStates::Damage);
            PlayUnlessCurrent("Damage");
            return true;
        }
    } else if (!isTriggered || isFreezed) {
        const char* idle = isGrounded ? "Idle" : "Jump";
        if (!IsAnimation(idle)) {
            State(isGrounded ? EnemyAnimaStates::Idle : EnemyAnimaStates::Jump);
            SetAnimation(idle);
        }
        return true;
    }

    // Only the ordinary clips give way to the jump; a kind's special clip plays on in the air.
    if (!isGrounded && StandartAnims()) {
        State(EnemyAnimaStates::Jump);
        PlayUnlessCurrent("Jump");
    }
    if (takeDamageTick > 0) {
        if (checkDebugState) {
            Log::Info(gameObject()->name + " damage tick " + Number(takeDamageTick));
            if (stunTime > 0) Log::Info(gameObject()->name + " stun tick " + Number(stunTime));
        }
        return true;
    }
    if (stunTime > 0) {
        if (checkDebugState) Log::Info(gameObject()->name + " stun tick " + Number(stunTime));
        return true;
    }
    if (!target) {
        State(isGrounded ? EnemyAnimaStates::Idle : EnemyAnimaStates::Jump);
        return true;
    }
    return false;
}

// ---- targets and animation ----

void Enemy::SetTriggered() {
    if (isDead) return;
    Character* hero = Hero();
    if (!hero) return;
    target = hero->transform();
    isTriggered = true;
}

// Once triggered, the enemy sticks to the hero: `newTarget` is dropped and the hero is set again.
void Enemy::SetTarget(Transform* newTarget) {
    if (isDead) return;
    if (isTriggered) {
        SetTriggered();
        return;
    }
    target = newTarget;
}

void Enemy::SetAnimation(const std::string& name) {
    if (!anim) return;
    // A dead enemy turns any request into "Die", and does not restart that clip if it is already
    // playing.
    if (isDead) {
        if (!anim->IsName("Die")) anim->Play("Die", 0, 0);
        return;
    }
    anim->Play(name, 0, 0);
}

bool Enemy::IsAnimation(const std::string& name) const { return anim && anim->IsName(name); }

// SetAnimation restarts the clip from its beginning, so calling it every step without this test
// would hold the clip at its first frame.
void Enemy::PlayUnlessCurrent(const std::string& name) {
    if (!IsAnimation(name)) SetAnimation(name);
}

bool Enemy::StandartAnims() const {
    return IsAnimation("Idle") || IsAnimation("Jump") || IsAnimation("Walk") || IsAnimation("Damage") ||
           IsAnimation("Die");
}

void Enemy::PlayShot(const std::string& name, bool breakOther) {
    if (breakOther && aud) aud->Stop();
    // Does not stop at the first match: entries sharing a name all play.
    for (const EnemySound& s : sounds) {
        if (s.name != name) continue;
        std::string clip = s.GetClip();
        if (s.playAround)
            TotalSound::PlayAround(name, clip, 1);
        else if (aud)
            aud->PlayOneShot(clip);
    }
}

void Enemy::ShotLayer() { gameObject()->SetLayer(isEnemyBoss ? kBossLayer : kEnemyLayer); }

// BulletTriggerBullet skips objects on this layer. ShotLayer undoes the change with the same
// choice Awake makes.
void Enemy::NonShotLayer() { gameObject()->SetLayer(Layers::kIgnoreRaycast); }

void Enemy::Reflect(Fields<Enemy>& f) {
    f("checkDebugState", &Enemy::checkDebugState);
    f("isEnemyActive", &Enemy::isEnemyActive);
    f("health", &Enemy::health);
    f("maxHealth", &Enemy::maxHealth);
    f("damageResistance", &Enemy::damageResistance);
    f("isEnemyBoss", &Enemy::isEnemyBoss);
    f("healthBarOffset", &Enemy::healthBarOffset);
    f("healthBar", &Enemy::healthBar);
    f("speed", &Enemy::speed);
    f("jumpForce", &Enemy::jumpForce);
    f("energy", &Enemy::energy);
    f("takeDamageTick", &Enemy::takeDamageTick);
    f("anim", &Enemy::anim);
    f("col", &Enemy::col);
    f("rb", &Enemy::rb);
    f("aud", &Enemy::aud);
    f("sp", &Enemy::sp);
    f("target", &Enemy::target);
    f("isTriggered", &Enemy::isTriggered);
    f("isFreezed", &Enemy::isFreezed);
    f("isDead", &Enemy::isDead);
    f("facedRight", &Enemy::facedRight);
    f("isGrounded", &Enemy::isGrounded);
    f("stunTime", &Enemy::stunTime);
    f("_state", &Enemy::_state);
    f("buffs", &Enemy::buffs);
    f("sounds", &Enemy::sounds);
    f.Method("LateDie", &Enemy::LateDie);
    f.Method("Kill", &Enemy::Kill);
    f.Method("SetTriggered", &Enemy::SetTriggered);
    f.Method("Freeze", &Enemy::Freeze);
    f.Method("Unfreeze", &Enemy::Unfreeze);
    f.Method("SetAnimation", &Enemy::SetAnimation);
}
REGISTER_COMPONENT(Enemy);

namespace {
// The hero's life reaches the live enemies through the level's links.
[[maybe_unused]] const bool enemiesLinked = [] {
    LevelLinks::owners.holdEnemies = [](bool hold) { Enemy::pauseAction = hold; };
    // Builds a fresh list, so a caller can hurt enemies while walking it even if `allEnemies`
    // changes meanwhile.
    LevelLinks::owners.liveEnemies = [] {
        std::vector<GameObject*> live;
        for (const Ref<Enemy>& e : Enemy::allEnemies)
            if (e) live.push_back(e->gameObject());
        return live;
    };
    LevelLinks::owners.damageEnemy = [](GameObject* enemy, int count) {
        // Goes through TakeDamage, so a kind's AcceptsHit and BeforeHit still have their say.
        if (Enemy* e = enemy->GetComponent<Enemy>()) e->TakeDamage(count);
    };
    return true;
}();
}  // namespace
