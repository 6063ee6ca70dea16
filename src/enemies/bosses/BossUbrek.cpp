/*
 * Runs the Ubrek fight from UpdateSpell, which ticks the timers each step and hands over to
 * StageOne or StageTwo by current health. attackCount, turnRight and the delays carry the state
 * between steps, and hits and the close strike rewrite them to break off a ram or prepare an
 * escape. A damaging hit passes through BeforeHit, which works out the hero's share from the
 * percent held before that hit and stores it in returnDue, and then AfterHit, which takes it from
 * the hero. Instant hits raise the percent, while strikes clear it or hold it low.
 */
#include "enemies/bosses/BossUbrek.h"

#include <algorithm>
#include <cmath>

#include "enemies/bosses/UbrekBulletStage.h"
#include "enemies/bosses/UbrekReturnDamage.h"
#include "hero/CharHandler.h"
#include "hero/Character.h"
#include "platform/base/Random.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "services/persistence/GameHelper1.h"

namespace {
bool HardRun() {
    CharHandler* handler = CharHandler::charHandler.get();
    return handler && handler->currentDif == CharChoice::Difficult::HARD;
}

float Distance3(Vector3 a, Vector3 b) { return (a - b).magnitude(); }

// A square test with a strict limit: 1.9 off on both axes is close, exactly 2 on either is not.
// Depth is ignored.
bool Close2(Vector3 a, Vector3 b) { return std::fabs(a.x - b.x) < 2 && std::fabs(a.y - b.y) < 2; }
}  // namespace

int BossUbrek::ReturnedDamage(float percent, float effective) {
    // The product in double: p x 0.01 x e in single precision loses one on many exact products (40 % of 20).
    return int(double(percent) * double(effective) / 100.0);
}

void BossUbrek::UpdateSpell() {
    Character* hero = Character::activeCharacter.get();
    if (pauseAction || !hero || hero->lockPlayer) return;
    if (GameHelper1::developerSwitch && Input::GetKey(KeyCode::T)) TakeInstantDamage(health / 2);
    if (isDead) return;
    // Registered here and not at creation, so ClearDamageReturn has no effect until a step gets
    // past the checks above.
    ubrek = this;
    // BossStep has chosen the sprite tint before this call, so clearing the tick here limits the
    // red flash to one step.
    takeDamageTick = 0;
    float dt = Time::deltaTime();
    _attackDelay -= dt;
    _returnDelay -= dt;
    _cooldown -= dt;
    // A stun that lands leaves the body dynamic; this takes it back from physics once the stun is
    // over.
    if (stunTime <= 0) SetBodyKinematic(true);
    if (!UbrekReturnDamage::IsEnabled() && returnDamagePreff)
        Instantiate(returnDamagePreff, hero->transform()->position());
    // Nothing latches the stage. With a maximum of 101 the integer half is 50, so 51 health runs
    // stage one and 50 runs stage two.
    if (Stage() == 1)
        StageOne(dt);
    else
        StageTwo(dt);
}

void BossUbrek::StageOne(float dt) {
    Character* hero = Character::activeCharacter.get();
    FaceToTarget();
    if (stunTime <= 0) {
        isImmortal = true;
        SetBodyKinematic(true);
    }
    // Points 5, 6 and 7 are read below, so a shorter list leaves him without moves.
    if (points.size() < 8) return;
    Vector3 p = transform()->position();
    // -1 marks the ram: first to point 6, then with turnRight set to point 7, where the count goes
    // back to 1 and the hold is dropped. The distance is taken before the step, so arrival is
    // noticed one step after he gets there.
    if (attackCount == -1) {
        Vector3 goal = turnRight ? points[7].position->position() : points[6].position->position();
        float before = Distance3(p, goal);
        StepToward(goal, 8 * dt);
        if (before <= 0.1f) {
            if (!turnRight) {
                turnRight = true;
            } else {
                attackCount = 1;
                _animTime = 0;
                ShowTaran(false);
                turnRight = false;
            }
        }
        return;
    }
    Vector3 home = points[5].position->position();
    if (Distance3(p, home) <= 0.1f && _cooldown <= 0) {
        // The count restarts at 1 and is raised before the test, so a maxAttackCount of 5 gives
        // volleys at 2, 3 and 4 and the ram at 5. A maximum below 2 is never met and leaves him
        // firing volleys only.
        if (attackCount == 0) attackCount = 1;
        ++attackCount;
        Vector3 h = hero->transform()->position();
        if (attackCount == maxAttackCount) {
            attackCount = -1;
            // The hold only has to outlast the ram. It keeps BossStep from running the enemy base
            // step, while UpdateSpell, called before that test, goes on moving him.
            Hold(EnemyAnimaStates::Walk, 9999);
            lastPoint = {h.x, h.y + 1};
            ShowTaran(true);
        } else {
            _cooldown = cooldown;
            Hold(EnemyAnimaStates::Spell3, actionTime);
            PlayShot("Attacka", true);
            Shot(bulletStagePreff, h.x);
            // One shot per unit on both sides of the hero: with blastWaves 3 and the hero at x 10
            // the seven shots get 10, 9, 11, 8, 12, 7 and 13.
            for (int i = 1; i <= blastWaves; ++i) {
                Shot(bulletStagePreff, h.x - float(i));
                Shot(bulletStagePreff, h.x + float(i));
            }
        }
    } else if (_animTime <= 0 && isImmortal && _returnDelay <= 0) {
        // Covers the fraction dt of what is left, so he slows on approach: 5 units away with a
        // step of 0.02 he moves 0.1. The clamp stops a long step from overshooting home.
        transform()->SetPosition(p + (home - p) * std::clamp(dt, 0.f, 1.f));
    }
}

void BossUbrek::StageTwo(float dt) {
    stageTwoBlastCooldown -= dt;
    stageTwoLowCast -= dt;
    if (stunTime > 0) {
        ShowTaran(false);
        return;
    }
    if (points.size() < 8) return;
    // Counted only here and only out of a stun, so the escape waits for the stun to end, and a
    // delay set during stage one is played out when stage two begins.
    escapeDelay -= dt;
    if (escapeDelay > 0) {
        Escape();
        return;
    }
    // Renewed each step, so the enemy base step stays off for as long as he patrols.
    Hold(EnemyAnimaStates::Walk, 999);
    attackCount = -1;
    ShowTaran(true);
    Vector3 p = transform()->position();
    FlyHighOrLow(p);
    if (stageTwoLine && p.y > stageTwoLine->position().y && stageTwoBlastCooldown <= 0) {
        stageTwoBlastCooldown = stageTwoBlastDelay;
        Shot(bulletStageTwoPreff, p.x);
    }
    // For a second after the close strike starts he stays in place instead of patrolling.
    if (_returnDelay > 0) return;
    Patrol(p, dt);
}

Vector3 BossUbrek::WalkLevel() const { return {0, float(walkLevel), 0}; }

// The escape after a stun: immortal, he throws the hero off once, then reappears at the left end.
void BossUbrek::Escape() {
    Character* hero = Character::activeCharacter.get();
    _anim = EnemyAnimaStates::Spell1;
    isImmortal = true;
    PlayUnlessCurrent("Spell1");
    // The effect and the push belong to the first step of an escape; whoever sets escapeDelay must
    // also clear effectUsed, or the next escape passes without them.
    if (!effectUsed) {
        if (sp) sp->flipX = true;
        Vector3 p = transform()->position();
        if (escapeEffect) Instantiate(escapeEffect, p);
        effectUsed = true;
        Vector3 h = hero->transform()->position();
        if (Close2(p, h) && hero->physics) {
            // Aimed 2 above the hero so the push always has lift when they are level: a hero 1.5
            // to the right at the same height gets (1.5, 2), scaled to a velocity of (9, 12).
            Vector2 away{h.x - p.x, h.y + 2 - p.y};
            hero->physics->SetVelocity(away.normalized() * 15.f);
        }
    }
    // During the last two of the four seconds he is pinned to point 6, from where the patrol sets
    // out for point 7.
    if (escapeDelay < 2) {
        if (sp) sp->flipX = false;
        transform()->SetPosition(points[6].position->position() + WalkLevel());
    }
}

// Flying high he is out of reach; low he can be shot and hit.
void BossUbrek::FlyHighOrLow(Vector3 p) {
    if (p.y > 19) {
        NonShotLayer();
        isImmortal = true;
    } else {
        ShotLayer();
        isImmortal = false;
    }
}

// Back and forth between the ends; each turn at the right end picks the next height.
void BossUbrek::Patrol(Vector3 p, float dt) {
    PlayUnlessCurrent("Walk");
    State(EnemyAnimaStates::Walk);
    if (sp) sp->flipX = turnRight;
    // turnRight leads to point 6 here but to point 7 in the ram of stage one, so the flag can't be
    // read as the same direction in both.
    Vector3 goal =
        (turnRight ? points[6].position->position() : points[7].position->position()) + WalkLevel();
    float before = Distance3(p, goal);
    StepToward(goal, 6 * dt);
    if (before > 0.1f) return;
    if (turnRight) {
        turnRight = false;
    } else {
        // The height alternates between 0 and 2. It is chosen at point 7 and is part of the next
        // goal, so he climbs or sinks along the whole leg to point 6.
        if (walkLevel == 0)
            walkLevel = 2;
        else if (walkLevel == 2)
            walkLevel = 0;
        else if (walkLevel == 1)
            walkLevel = Random::Range(0, 2);
        turnRight = true;
    }
}

bool BossUbrek::CastSpell(int ID) {
    if (ID != 0) {
        if (isGrounded) State(EnemyAnimaStates::Idle);
        return false;
    }
    if (_cooldown > 0) return false;
    TriggerSpellID1();
    return true;
}

// Starts the close strike: the blow lands 0.4 s in, within a pose held for 0.6 s, and another
// can't start for 4 s. Setting attackCount to 1 also breaks off a ram and restarts the volley
// count.
void BossUbrek::TriggerSpellID1() {
    if (_attackDelay > 0 || isDead) return;
    PlayShot("YdarKosoi", true);
    ShowTaran(false);
    attackCount = 1;
    _attackDelay = 4;
    _returnDelay = 1;
    Hold(EnemyAnimaStates::Spell2, 0.6f);
    SetAnimation("Spell2");
    turnRight = false;
    Invoke("LateDamage_Stage1", 0.4f);
}

void BossUbrek::LateDamage_Stage1() {
    if (isDead) return;
    FaceToTarget();
    Character* hero = Character::activeCharacter.get();
    // Distance is judged when the blow lands, so a hero who got 2 away on either axis during the
    // wind-up takes nothing and no escape is prepared.
    if (!hero || !Close2(transform()->position(), hero->transform()->position())) return;
    ShowTaran(false);
    effectUsed = false;
    escapeDelay = 4;
    walkLevel = 2;
    turnRight = false;
    attackCount = 1;
    hero->CutHealth(ubrekAttackDamage, true);
    hero->SetStun(ubrekAttackStun);
}

// Stuns pass him by; spell and melee hits reach him only while a stun in place holds him.
bool BossUbrek::AcceptsHit(const Hit& hit) const {
    if (isDead || hit.Stun()) return false;
    return !hit.Strike() || (!isImmortal && stunTime > 0);
}

void BossUbrek::BeforeHit(Hit& hit) {
    // The last argument caps the percent after the hit: 25 for a punch on the hard difficulty,
    // otherwise 0, which wipes it.
    if (hit.Strike())
        SpellOrMeleeHit(hit.count, hit.type == Hit::Type::Punch && HardRun() ? 25.f : 0.f);
    else if (hit.type == Hit::Type::Instant)
        InstantHit(hit.count);
}

void BossUbrek::AfterHit(const Hit& hit) {
    if (hit.type != Hit::Type::InstaStun) {
        ReturnToHero(returnDue);
        return;
    }
    isImmortal = false;
    _animTime = 0;
    ShotLayer();
    ShowTaran(false);
    effectUsed = false;
    escapeDelay = 4;
    walkLevel = 2;
    turnRight = false;
    attackCount = 1;
    // Gives the body to physics for the length of the stun; UpdateSpell takes it back.
    SetBodyKinematic(false);
}

void BossUbrek::SpellOrMeleeHit(int count, float cap) {
    isImmortal = false;
    ShotLayer();
    _animTime = 0;
    ShowTaran(false);
    turnRight = false;
    attackCount = 1;
    float f = 1 - damageResistance * 0.01f;
    if (f <= 0) f = 1;  // a resistance past 100 leaves the hit whole, never inverts it
    float e = float(count) * f;
    float p = currentTakeDamage;
    currentTakeDamage = std::clamp(e + p, 0.f, cap);
    // Uses the percent from before the hit. At 40 percent a hit of 20 with resistance 50 counts as
    // 10 and returns 4; the percent then drops to 0, or to 25 for a hard punch.
    returnDue = ReturnedDamage(p, e);
}

void BossUbrek::InstantHit(int count) {
    float p = currentTakeDamage;
    float cap = HardRun() ? 75.f : 50.f;
    // Resistance plays no part here: from 40 percent an instant hit of 20 returns 8 and leaves 50
    // percent, or 60 on the hard difficulty.
    currentTakeDamage = std::clamp(std::min(p + float(count), 100.f), 0.f, cap);
    returnDue = ReturnedDamage(p, float(count));
}

void BossUbrek::ReturnToHero(int amount) {
    if (Character* hero = Character::activeCharacter.get()) hero->CutHealth(amount, true);
}

void BossUbrek::ClearDamageReturn() {
    if (ubrek) ubrek->currentTakeDamage = 0;
}

void BossUbrek::Shot(const Template& preff, float x) {
    if (!preff) return;
    GameObject* shot = Instantiate(preff, transform()->position());
    if (UbrekBulletStage* stage = shot ? shot->GetComponent<UbrekBulletStage>() : nullptr) stage->SetData(x);
}

void BossUbrek::ShowTaran(bool shown) {
    if (damageTaran) damageTaran->SetActive(shown);
}

void BossUbrek::Hold(EnemyAnimaStates state, float time) {
    _anim = state;
    _animTime = time;
}

void BossUbrek::StepToward(Vector3 goal, float distance) {
    Vector3 p = transform()->position();
    Vector3 d = goal - p;
    float m = d.magnitude();
    // Avoids dividing by a zero length. Below, the step is cut to the distance left, so he lands
    // on the goal exactly.
    if (m < 0.00001f) return;
    transform()->SetPosition(p + d * (std::min(distance, m) / m));
}

void BossUbrek::SetBodyKinematic(bool kinematic) {
    if (!rb) return;
    RigidbodyType2D type = kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic;
    if (rb->bodyType() != type) rb->SetBodyType(type);
    // Done on every call, not just on a change of type: he is moved by position, and leftover
    // velocity would make a kinematic body drift.
    if (kinematic) rb->SetVelocity({0, 0});
}

void BossUbrek::Reflect(Fields<BossUbrek>& f) {
    f.Base<EnemyBoss>();
    f("isImmortal", &BossUbrek::isImmortal);
    f("bullet", &BossUbrek::bullet);
    f("fireDamage", &BossUbrek::fireDamage);
    f("cooldown", &BossUbrek::cooldown);
    f("actionTime", &BossUbrek::actionTime);
    f("_cooldown", &BossUbrek::_cooldown);
    f("attackCount", &BossUbrek::attackCount);
    f("maxAttackCount", &BossUbrek::maxAttackCount);
    f("lastPoint", &BossUbrek::lastPoint);
    f("blastWaves", &BossUbrek::blastWaves);
    f("damageTaran", &BossUbrek::damageTaran);
    f("_attackDelay", &BossUbrek::_attackDelay);
    f("_returnDelay", &BossUbrek::_returnDelay);
    f("turnRight", &BossUbrek::turnRight);
    f("walkLevel", &BossUbrek::walkLevel);
    f("stageTwoBlastDelay", &BossUbrek::stageTwoBlastDelay);
    f("stageTwoBlastCooldown", &BossUbrek::stageTwoBlastCooldown);
    f("stageTwoLowCast", &BossUbrek::stageTwoLowCast);
    f("bulletStagePreff", &BossUbrek::bulletStagePreff);
    f("bulletStageTwoPreff", &BossUbrek::bulletStageTwoPreff);
    f("currentTakeDamage", &BossUbrek::currentTakeDamage);
    f("returnDamagePreff", &BossUbrek::returnDamagePreff);
    f("stageTwoLine", &BossUbrek::stageTwoLine);
    f("escapeDelay", &BossUbrek::escapeDelay);
    f("escapeEffect", &BossUbrek::escapeEffect);
    f("effectUsed", &BossUbrek::effectUsed);
    f("ubrekAttackDamage", &BossUbrek::ubrekAttackDamage);
    f("ubrekAttackStun", &BossUbrek::ubrekAttackStun);
    // Invoke in TriggerSpellID1 names this method by string, so the two spellings must stay the
    // same.
    f.Method("LateDamage_Stage1", &BossUbrek::LateDamage_Stage1);
    f.Method("TriggerSpellID1", &BossUbrek::TriggerSpellID1);
}
REGISTER_COMPONENT(BossUbrek);
