/*
 * Carries out the attacks shared by the Gondra kinds. The combination schedules three timed hits;
 * the dash builds up a charge, takes the body out of the physics simulation and moves it by hand
 * until its stages are used up; the shockwave reschedules itself ring by ring. A dash opened by
 * TriggerSpellID3 has to be closed by DisableSpellID3, which gives the body back to physics and
 * restarts the cooldown.
 */
#include "enemies/kinds/EnemyGondraDash.h"

#include "hero/CharHandler.h"
#include "hero/Hero.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics2D.h"

bool EnemyGondraDash::Hard() {
    if (CharHandler* handler = CharHandler::charHandler.get())
        return handler->currentDif == CharChoice::Difficult::HARD;
    return CharChoice::GetDifficult() == CharChoice::Difficult::HARD;
}

RaycastHit2D EnemyGondraDash::OwnRay(Vector2 origin, Vector2 dir, float length) {
    NonShotLayer();
    RaycastHit2D hit = Physics2D::Raycast(origin, dir, length);
    ShotLayer();
    return hit;
}

// ---- combination ----

void EnemyGondraDash::TriggerSpellID1() {
    if (animationDelay <= 0 && fireDelay > 0) {
        State(EnemyAnimaStates::Idle);
        return;
    }
    State(EnemyAnimaStates::Spell1);
    // The clip is set here as well as the state because CombinationHit tests the playing clip.
    SetAnimation("Spell1");
    if (fireDelay > 0) return;
    State(EnemyAnimaStates::Spell1);
    punchScore = 0;
    Invoke("LateDamage_Stage1", 0.4f);
    Invoke("LateDamage_Stage2", 0.9f);
    Invoke("LateDamage_Stage3", 1.7f);
    fireDelay = fireRate;
    animationDelay = animationRate;
}

void EnemyGondraDash::CombinationHit(int stage) {
    // A combination broken by a walk, a hurt or a dash has no clip playing any more.
    if (!IsAnimation("Spell1")) return;
    Vector3 p = transform()->position();
    Vector2 f = Facing();
    // The blow is centred two thirds of a unit ahead with a radius of 1, so at equal height it
    // covers from about 1.67 units in front to 0.33 behind.
    Vector2 point{p.x + f.x * 2.f / 3.f, p.y + f.y * 2.f / 3.f};
    Character* hero = Hero::Active();
    bool reached = false;
    if (hero) {
        Vector3 h = Hero::TransformOf(hero)->position();
        reached = Vector2::Distance({h.x, h.y}, point) <= 1;
    }
    if (reached) {
        Hero::CutHealth(hero, int(fireDamage * GetBuffValue(EnemyBuffs::Damage)), true);
        PlayShot("Spell1", true);
        punchScore += 1;
        if (stage == 3 && Hard() && punchScore == 3) Hero::SetStun(hero, 2);
    } else {
        PlayShot("Miss", false);
    }
    if (stage == 3) State(EnemyAnimaStates::Idle);
}

// ---- dash ----

bool EnemyGondraDash::ChargeOrDash(bool inReach, float dt) {
    if (inReach) {
        if (disableChargeDelay >= disableChargeTime) {
            // There is no return after this call: the dash it starts is picked up below and takes
            // its first step at once.
            TriggerSpellID3();
        } else {
            State(EnemyAnimaStates::Spell3);
            disableChargeDelay += dt;
            return true;
        }
    } else {
        // The cooldown falls only on steps out of reach, and a part-built charge is kept
        // meanwhile.
        disableDelay -= dt;
    }
    if (DashRunning()) {
        DisableWalk();
        return true;
    }
    return false;
}

void EnemyGondraDash::TriggerSpellID3() {
    State(EnemyAnimaStates::Spell3);
    disableDelay = disableRate;
    disableАnimationDelay = disableАnimationRate;
    if (fighterDash_) disableChargeDelay = 0;
    if (disableDetector) disableDetector->SetActive(true);
    // From here on only the dash steps move the enemy.
    if (rb) {
        rb->SetBodyType(RigidbodyType2D::Kinematic);
        rb->SetContinuous(false);
        rb->SetSimulated(false);
    }
}

void EnemyGondraDash::EndStage() {
    _disWalkSideID += 1;
    _disWalkCountID = 0;
    if (_disWalkSideID >= int(_stage_steps.size())) DisableSpellID3();
}

void EnemyGondraDash::DisableWalk() {
    State(EnemyAnimaStates::Spell3);
    // Renewed on each dash step, so DashRunning holds until DisableSpellID3 clears it.
    disableАnimationDelay = disableАnimationRate;
    // The step that ends a stage still moves, already in the next stage's direction.
    if (_disWalkSideID < int(_stage_steps.size()) && _disWalkCountID < _stage_steps[size_t(_disWalkSideID)])
        _disWalkCountID += 1;
    else
        EndStage();

    // Even stages go toward negative x, odd ones toward positive x. With stages of 25, 50 and 25
    // and nothing in the way, that gives 25 steps out, 51 back and 27 out again, as the step that
    // ends a stage moves too.
    Vector2 m = _disWalkSideID % 2 == 0 ? Vector2{-1, 0} : Vector2{1, 0};
    Vector3 p = transform()->position();
    Vector2 here{p.x, p.y};
    // Anything at all under the next half step counts as floor.
    if (!OwnRay({p.x + 0.5f * m.x, p.y}, {0, -1}, 2)) {
        EndStage();
        return;
    }
    RaycastHit2D wall = OwnRay({p.x + m.x, p.y}, m, 5);
    if (wall && wall.collider->CompareTag("Ground")) {
        // The ray starts one unit ahead, but the distance is taken from the enemy itself, so the
        // dash turns 1.5 units before the wall.
        if (Vector2::Distance(wall.point, here) <= 1.5f) {
            EndStage();
            return;
        }
        if (m.x > 0 && !isGrounded) {
            EndStage();
            return;
        }
    }
    Vector2 next = Vector2::MoveTowards(
        here, here + m, disableSpeed * GetBuffValue(EnemyBuffs::MotionSpeed) * Time::deltaTime());
    // The position is written directly because the body is not simulated during a dash. At speed
    // 3, a buff value of 1 and a step of 0.02 s, this moves 0.06 units.
    transform()->SetPosition({next.x, next.y, p.z});
}

void EnemyGondraDash::DisableSpellID3() {
    _disWalkSideID = 0;
    _disWalkCountID = 0;
    disableАnimationDelay = 0;
    disableChargeDelay = 0;
    disableDelay = disableRate;
    if (disableDetector) disableDetector->SetActive(false);
    if (rb) {
        rb->SetBodyType(RigidbodyType2D::Dynamic);
        rb->SetContinuous(true);
        rb->SetSimulated(true);
    }
    State(EnemyAnimaStates::Idle);
    if (fighterDash_) ShotLayer();
}

// ---- landing shockwave ----

void EnemyGondraDash::EarthVolume() {
    Vector3 c = EarthCentre();
    float offset = jumpEarthRate / 3;
    // Rings grow with the counter: at 3 the two pieces stand 1 unit to either side at 1.1 times
    // their size.
    float scale = jumpEarthRate / 10 + 0.8f;
    if (earthEffect) {
        for (float side : {-1.f, 1.f}) {
            GameObject* piece = Instantiate(earthEffect, Vector3{c.x + side * offset, c.y, c.z});
            if (!piece) continue;
            Vector3 s = piece->transform()->localScale();
            piece->transform()->SetLocalScale({s.x * scale, s.y * scale, s.z * scale});
        }
    }
    jumpEarthRate += 1;
    // With a volume of 5, a counter started at 1 gives five rings and one started at 0 gives six.
    // It ends above the volume, so whoever starts a shockwave must set it again first.
    if (jumpEarthRate <= jumpEarthVolume) Invoke("EarthVolume", 0.075f);
}
