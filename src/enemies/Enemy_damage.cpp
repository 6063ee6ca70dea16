// Damage, heal, stun, buffs and death of the enemy base.
#include <algorithm>
#include <cmath>

#include "enemies/AISummon.h"
#include "enemies/Enemy.h"
#include "hero/ColorBlink.h"
#include "hero/Hero.h"
#include "hero/spells/ShieldHandler.h"
#include "level/LevelSignals.h"
#include "level/UILevelInfo.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/physics/Physics2D.h"
#include "world/NPCLoot.h"

// Resistance is a percentage taken off the hit, capped at 100 so that armor cannot turn damage
// into healing. Values up to 1 count as none, because ApplyDamage adds GetBuffValue, which is 1
// without an armor buff. Example: count 50 with resistance 30 gives share 0.5 and multiplier 70,
// so 35; the cast drops any fraction.
int Enemy::DamageTaken(int count, float resistance) {
    float r = std::min(resistance, 100.f);
    float multiplier = r > 1 ? 100.f - r : 100.f;
    // Single precision on purpose: 0.01f lies just below 0.01, so a hit of 10 takes 9.
    volatile float share = float(count) * 0.01f;
    volatile float amount = share * multiplier;
    return int(amount);
}

// 1 is the neutral answer, since the speed, jump and damage callers multiply by the result.
// TakeBuff keeps one entry per kind, so the first match is enough.
float Enemy::GetBuffValue(EnemyBuffs buffType) const {
    for (const EnemyBuff& b : buffs)
        if (b.buff == buffType) return b.value;
    return 1;
}

void Enemy::AttachHealthBar() {
    healthBar = EnemyHealthBar::Make();
    if (healthBar) healthBar->AttachTo(this);
}

// Die has its own isDead guard, so a second call can replay the animation but not the loot or the
// kill count.
void Enemy::DeathNow() {
    health = 0;
    if (anim) anim->Play("Die", 0, 0);
    Die();
}

// A hit marked as absorbed once BeforeHit has run skips the effects in the switch, yet AfterHit
// still receives it.
void Enemy::Receive(Hit hit) {
    if (!AcceptsHit(hit)) return;
    BeforeHit(hit);
    if (!hit.absorbed) {
        switch (hit.type) {
            case Hit::Type::Damage:
            case Hit::Type::Punch:
                ApplyDamage(hit.count);
                break;
            case Hit::Type::Instant:
                ApplyInstantDamage(hit.count);
                break;
            case Hit::Type::Stun:
                // Of these types only Stun also pushes the enemy, with a force of 5 when the hit
                // names none.
                ApplyStun(hit.time, hit.from, hit.force.value_or(5));
                break;
            case Hit::Type::InstaStun:
                ApplyInstaStun(hit.time);
                break;
        }
    }
    AfterHit(hit);
}

// Bosses take the raw count: no resistance, no flinch and no health bar.
void Enemy::ApplyDamage(int count) {
    if (isDead) return;
    if (!isEnemyBoss) {
        takeDamageTrigger = true;
        // While this tick is above 0, OnCollisionEnter2D does not take a ground contact as a
        // landing.
        takeDamageTick = takeDamageDelay;
    }
    int amount = isEnemyBoss ? count : DamageTaken(count, damageResistance + GetBuffValue(EnemyBuffs::Armor));
    // A negative amount heals; the min keeps it from passing maxHealth.
    health = std::min(health - amount, maxHealth);
    Vector2 p = Position2D();
    // Number and sound come before the death check, so a killing hit shows them too.
    LevelSignals::damageNumber(amount, Vector2{p.x, p.y + 0.8f});
    if (amount >= 1) PlayShot("Damage", true);
    if (health >= 1 && blink) blink->BlinkLikeDamage();
    if (!isEnemyBoss) {
        State(EnemyAnimaStates::Damage);
        if (isGrounded) PlayUnlessCurrent("Damage");
    }
    if (health != maxHealth && !healthBar && !isEnemyBoss && isEnemyActive) AttachHealthBar();
    if (health <= 0) {
        DeathNow();
        return;
    }
    if (healthBar && !isEnemyBoss && isEnemyActive) FeedHealthBar();
}

// Unlike ApplyDamage this passes resistance 0, so neither damageResistance nor armor counts. The
// rounding of DamageTaken applies to bosses as well here, and there is no damage number and no
// flinch animation.
void Enemy::ApplyInstantDamage(int count) {
    if (isDead) return;
    int amount = DamageTaken(count, 0);
    health = std::min(health - amount, maxHealth);
    if (amount >= 1) PlayShot("Damage", true);
    if (health >= 1 && blink) blink->BlinkLikeDamage();
    takeDamageTick = takeDamageDelay;
    if (health != maxHealth && !healthBar && !isEnemyBoss) AttachHealthBar();
    if (health <= 0) {
        NonShotLayer();
        DeathNow();
        return;
    }
    if (healthBar && !isEnemyBoss) {
        FeedHealthBar();
        healthBar->PushDamage(amount);
    }
}

void Enemy::TakeHeal(int count) {
    // A heal cannot bring back an enemy whose health has run out.
    if (isDead || health <= 0) return;
    int uncapped = health + count;
    health = std::clamp(uncapped, 0, maxHealth);
    // The uncapped sum decides, so a heal that fills the enemy up creates no bar. With maxHealth
    // 20 and health 15, a heal of 3 gives 18, a bar and the number -3; a heal of 9 gives 20 and
    // neither.
    if (uncapped < maxHealth && !healthBar && !isEnemyBoss) AttachHealthBar();
    Vector2 p = Position2D();
    if (count > 0 && health < maxHealth) LevelSignals::damageNumber(-count, Vector2{p.x, p.y + 0.8f});
    if (healthBar && health > 0 && !isEnemyBoss) FeedHealthBar();
}

// Only sets the number: a value of 0 does not start the death, which is left to DeathNow and Kill.
void Enemy::SetHealth(int value) {
    health = std::clamp(value, 0, maxHealth);
    if (health != maxHealth && !healthBar && !isEnemyBoss) AttachHealthBar();
}

void Enemy::ApplyStun(float time, Vector2 pos, float force) {
    if (isDead) return;
    ApplyInstaStun(time);
    Vector2 d = Position2D() - pos;
    float len = d.magnitude();
    // Unit vector from the source to the enemy, so the push leads away from it. An enemy at (3, 4)
    // hit from (0, 0) with force 5 gets the impulse (3, 4). On the same spot the direction is zero
    // and only the stun remains.
    Vector2 dir = len > 0.00001f ? Vector2{d.x / len, d.y / len} : Vector2{0, 0};
    if (rb) rb->AddForce({dir.x * force, dir.y * force}, ForceMode2D::Impulse);
}

void Enemy::ApplyInstaStun(float time) {
    if (isDead) return;
    // The new time replaces what is left of an earlier stun, even when it is shorter.
    stunTime = time;
    takeDamageTrigger = true;
    if (blink) blink->BlinkLikeImmortal();
    State(EnemyAnimaStates::Damage);
    if (isGrounded) PlayUnlessCurrent("Damage");
}

// Buffs of one kind do not stack: a second one overwrites the value and time of the stored entry.
void Enemy::TakeBuff(EnemyBuff buff) {
    if (isDead) return;
    for (EnemyBuff& stored : buffs) {
        if (stored.buff != buff.buff) continue;
        stored.value = buff.value;
        stored.time = buff.time;
        stored.used = false;  // a value-5 buff heals again
        // The stored entry keeps its effect object, so the newcomer's copy is destroyed rather
        // than left in the scene.
        if (stored.effect && buff.effect) Destroy(buff.effect.get());
        return;
    }
    buffs.push_back(std::move(buff));
}

// The models stay untouched: each call builds new buffs and clones the effects under the receiver.
// The effect is attached before TakeBuff, which decides whether that copy is kept.
void Enemy::GiveBuffs(Enemy& receiver, const std::vector<EnemyBuff>& models) {
    for (const EnemyBuff& model : models) {
        EnemyBuff buff(model.buff, model.value, model.time);
        if (model.effect) {
            if (GameObject* fx = Instantiate(model.effect.get(), receiver.transform())) {
                fx->transform()->SetLocalPosition({0, 0, 0});
                fx->SetActive(true);
                buff.effect = fx;
            }
        }
        receiver.TakeBuff(buff);
    }
}

void Enemy::BreakAllBuffs() {
    // The effects go first, because clearing the list drops the references that lead to them.
    for (auto it = buffs.rbegin(); it != buffs.rend(); ++it)
        if (it->effect) Destroy(it->effect.get());
    buffs.clear();
}

// Runs its steps once, guarded by isDead. The body stays for another 1.5 seconds until LateDie
// removes it.
void Enemy::Die() {
    if (isDead) return;
    std::erase_if(allEnemies, [this](const Ref<Enemy>& e) { return e.get() == this; });
    if (!lootDroped) {
        if (!GetComponent<AISummon>())
            if (NPCLoot* loot = GetComponent<NPCLoot>()) loot->RiseLoot();
        lootDroped = true;
    }
    isDead = true;
    OnDestroyEnemy();
    UILevelInfo::AddData(Tally::enemies, 1);
    gameObject()->SetLayer(Layers::kIgnoreRaycast);
    BreakAllBuffs();
    State(EnemyAnimaStates::Die);
    if (blink) blink->BlinkLikeDamage();
    PlayShot("Death", true);
    // Drops pending calls such as LateDamage, so a dying enemy does not finish its swing. It has
    // to come before the next line, or it would cancel LateDie too.
    CancelInvoke();
    Invoke("LateDie", 1.5f);
}

void Enemy::LateDie() { Destroy(gameObject()); }

void Enemy::Kill() {
    Log::Info("KILL");
    if (anim) anim->Play("Die", 0, 0);
    health = 0;
    Die();
}

// Returns a separate list, so a caller can damage the enemies it gets even though Die erases from
// allEnemies.
std::vector<Enemy*> Enemy::GetAtPoint(Vector2 point, float distance) {
    std::vector<Enemy*> found;
    for (const Ref<Enemy>& e : allEnemies) {
        Enemy* enemy = e.get();
        if (!enemy || enemy->isDead) continue;
        if (Vector2::Distance(enemy->Position2D(), point) <= distance) found.push_back(enemy);
    }
    return found;
}

// The two delays run one after the other: fireDelay starts to fall only when animationDelay is
// used up. With dt 0.25, animationDelay 0.5 and fireDelay 2, the calls give Playing, Finished,
// then Ready while fireDelay falls for eight steps. Ready therefore does not mean that fireDelay
// is 0, which SwingMelee checks itself.
Enemy::SwingRecovery Enemy::RecoverFromSwing(float& fireDelay, float& animationDelay, float dt) {
    if (fireDelay <= 0) return SwingRecovery::Ready;
    if (StandartAnims()) {
        animationDelay = 0;
    } else if (animationDelay > 0) {
        animationDelay -= dt;
        if (animationDelay > 0) return SwingRecovery::Playing;
        animationDelay = 0;
        return SwingRecovery::Finished;
    }
    fireDelay = std::max(fireDelay - dt, 0.f);
    return SwingRecovery::Ready;
}

void Enemy::SwingMelee(float& fireDelay, float& animationDelay, float fireRate, float animationRate,
                       const std::string& animation, float strikeDelay) {
    // The animation is over but the next swing is not due yet, so the enemy idles.
    if (animationDelay <= 0 && fireDelay > 0) {
        State(EnemyAnimaStates::Idle);
        return;
    }
    if (fireDelay > 0) return;
    State(EnemyAnimaStates::Spell1);
    SetAnimation(animation);
    // No damage is dealt at the start of the swing; it waits for LateDamage after strikeDelay.
    Invoke("LateDamage", strikeDelay);
    fireDelay = fireRate;
    animationDelay = animationRate;
}

void Enemy::LandMeleeStrike(const std::string& animation, float damage) {
    // If another animation, such as a flinch, has replaced the swing by now, the strike is lost.
    if (!IsAnimation(animation)) return;
    Character* hero = Hero::Active();
    Vector3 p = transform()->position();
    // facedRight is true when the enemy is turned to the left, hence the minus: at x 10 the strike
    // point is about 9.33, and a hero within 1 unit of it is hit.
    Vector2 strikePoint{p.x + (facedRight ? -2.f / 3.f : 2.f / 3.f), p.y};
    if (hero) {
        Vector3 h = Hero::Position(hero);
        if (Vector2::Distance({h.x, h.y}, strikePoint) <= 1) {
            Hero::CutHealth(hero, int(GetBuffValue(EnemyBuffs::Damage) * damage), true);
            PlayShot("Spell1", true);
            State(EnemyAnimaStates::Idle);
            return;
        }
    }
    PlayShot("Miss", false);
    State(EnemyAnimaStates::Idle);
}

void Enemy::LandRayStrike(const std::string& animation, float damage) {
    if (!IsAnimation(animation)) return;
    PlayShot("Spell1", true);
    Vector3 p = transform()->position();
    Vector2 side = facedRight ? Vector2{-1, 0} : Vector2{1, 0};
    // The ray starts a third of a unit behind the center, so a hero standing very close is still
    // met, and reaches about 1.92 units in front.
    RaycastHit2D hit =
        Physics2D::Raycast({p.x - side.x / 3.f, p.y}, side, 2.25f, LayerMask::GetMask({"Character"}));
    if (!hit.collider || !hit.collider->gameObject()->CompareTag("Character")) return;
    GameObject* go = hit.collider->gameObject();
    // The tag alone does not prove a hero: a guard carries it too and answers with its sound
    // instead of losing health.
    if (Character* hero = Hero::Of(go))
        Hero::CutHealth(hero, int(damage * GetBuffValue(EnemyBuffs::Damage)), true);
    else if (auto* guard = go->GetComponent<ShieldHandler>())
        guard->PushSound({hit.point.x, hit.point.y, 0});
}
