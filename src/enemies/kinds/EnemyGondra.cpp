/*
 * Walks an enemy up to the active hero and runs a combination of three hits set off by timers.
 * Starting it schedules the three stages at once, and each stage checks for itself that the
 * combination still holds and that a ray finds the hero. The stages share punchScore, which
 * decides the final stun.
 */
#include "enemies/kinds/EnemyGondra.h"

#include <cmath>

#include "hero/ColorBlink.h"
#include "hero/Hero.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics2D.h"

void EnemyGondra::FixedUpdate() {
    Enemy::FixedUpdate();
    if (BreakStage()) return;
    Character* hero = Hero::Active();
    if (!hero) return;
    float dt = Time::deltaTime();
    if (fireDelay > 0) fireDelay = std::max(fireDelay - dt, 0.f);
    if (animationDelay > 0) {
        animationDelay = std::max(animationDelay - dt, 0.f);
        // Ending the step here keeps the enemy from turning or walking, either of which could
        // spoil the pending stages; the strike cooldown above still falls.
        return;
    }
    Vector3 h = Hero::Position(hero), p = transform()->position();
    FaceToTarget();  // a woken Gondra's target is the hero
    if (Vector3::Distance(h, p) <= 2) {
        TriggerSpellID1();
        return;
    }
    if (std::fabs(h.x - p.x) < 1) {
        State(EnemyAnimaStates::Idle);
        return;
    }
    Vector2 d = Facing();
    NonShotLayer();
    RaycastHit2D hit = Physics2D::Raycast({p.x, p.y}, d, 5);
    ShotLayer();
    // A step is jumped from a little farther when going right: the reach is not symmetric.
    float reach = d.x < 0 ? 1.1f : 1.5f;
    // With a step 1.3 units away, the enemy jumps when heading toward positive x but walks on when
    // heading the other way.
    if (hit && hit.collider->CompareTag("Ground") && Vector2::Distance({p.x, p.y}, hit.point) <= reach)
        Jump(d);
    else
        Walk(d);
}

void EnemyGondra::TriggerSpellID1() {
    State(animationDelay > 0 || fireDelay <= 0 ? EnemyAnimaStates::Spell1 : EnemyAnimaStates::Idle);
    if (fireDelay > 0) return;
    State(EnemyAnimaStates::Spell1);
    punchScore = 0;
    Invoke("LateDamage_Stage1", 0.4f);
    Invoke("LateDamage_Stage2", 0.9f);
    Invoke("LateDamage_Stage3", 1.7f);
    fireDelay = fireRate;
    // This wait has to outlast 1.7 s for the third stage to count: once it ends, a step may set
    // another state and the stage then returns at once.
    animationDelay = animationRate;
}

void EnemyGondra::Stage(int stage) {
    // A Gondra that walked, jumped, was hurt or died since the start has left the combination.
    if (State() != EnemyAnimaStates::Spell1) return;
    Vector3 p = transform()->position();
    NonShotLayer();
    RaycastHit2D hit = Physics2D::Raycast({p.x, p.y}, Facing(), 2);
    ShotLayer();
    if (!hit || !hit.collider->CompareTag("Character")) return;
    PlayShot("Spell1", true);
    punchScore += 1;
    int damage = int(fireDamage * GetBuffValue(EnemyBuffs::Damage));
    Character* hero = Hero::Of(hit.collider->gameObject());
    if (!hero) return;
    Hero::CutHealth(hero, damage, stage == 3 ? true : bool(blink));
    // A missed stage adds nothing, so two hits out of three leave the score at 2 and there is no
    // stun.
    if (stage == 3 && punchScore == 3) Hero::SetStun(hero, 1);
}

void EnemyGondra::Reflect(Fields<EnemyGondra>& f) {
    f.Base<Enemy>();
    f("fireDamage", &EnemyGondra::fireDamage);
    f("fireRate", &EnemyGondra::fireRate);
    f("fireDelay", &EnemyGondra::fireDelay);
    f("animationRate", &EnemyGondra::animationRate);
    f("animationDelay", &EnemyGondra::animationDelay);
    f("punchScore", &EnemyGondra::punchScore);
    f.Method("TriggerSpellID1", &EnemyGondra::TriggerSpellID1);
    f.Method("LateDamage_Stage1", &EnemyGondra::LateDamage_Stage1);
    f.Method("LateDamage_Stage2", &EnemyGondra::LateDamage_Stage2);
    f.Method("LateDamage_Stage3", &EnemyGondra::LateDamage_Stage3);
}
REGISTER_COMPONENT(EnemyGondra);
