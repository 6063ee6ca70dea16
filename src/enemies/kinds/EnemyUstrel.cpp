/*
 * Drives two kinds of behaviour from one step, chosen by useBird. The walker counts three delays
 * down and then picks by distance: strike, blink, stand or walk. A strike and a blink's arrival
 * both play Spell1 and schedule LateDamage, which checks the reach and passes a hit to Strike. The
 * bird skips all this and repeats UstrelShot, TriggerSpellID3 and LateAttack to launch rockets.
 * The delayed methods check the playing animation or the enemy's condition again, because either
 * may have changed since they were scheduled.
 */
#include "enemies/kinds/EnemyUstrel.h"

#include <cmath>

#include "enemies/RocketBullet.h"
#include "hero/Hero.h"
#include "hero/spells/ShieldHandler.h"
#include "platform/base/Log.h"
#include "platform/core/Layers.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics2D.h"

void EnemyUstrel::FixedUpdate() {
    Character* hero = Hero::Active();
    // Without a hero, or with a locked one, the common step is skipped as well.
    if (!hero || Hero::IsLocked(hero)) return;
    FaceToTarget();
    // The strike holds everything, the common step's timers too.
    if (IsAnimation("Spell1")) return;
    Enemy::FixedUpdate();
    if (BreakStage()) return;
    if (!isTriggered || isFreezed) return;
    if (useBird) {
        Enemy::FixedUpdate();
        if (BreakStage()) return;
        FaceToTarget();
        UstrelShot();
        return;
    }
    const float dt = Time::deltaTime();
    // The delays run only in steps that get this far, so they stand still while Spell1 plays,
    // while frozen and before the enemy is triggered.
    blinksDelay -= dt;
    fireDelay -= dt;
    animationDelay -= dt;
    if (animationDelay > 0) {
        // A true result from StandartAnims cuts the rest of the pause short.
        if (!StandartAnims()) return;
        animationDelay = 0;
    }
    Vector3 h = Hero::Position(hero), p = transform()->position();
    float r = Vector3::Distance(h, p);
    // The order sets the priority. At distance 1.8 a ready strike wins; if fireDelay is still
    // running, a ready blink is used instead; with neither ready the walker closes in.
    if (r <= 2 && fireDelay <= 0) {
        TriggerSpellID1();
        return;
    }
    if (r <= 10 && blinksDelay <= 0) {
        TriggerSpellID2();
        return;
    }
    // Only the horizontal gap counts, so a hero straight above or below makes it stand still.
    if (std::fabs(h.x - p.x) < 1.5f) {
        State(EnemyAnimaStates::Idle);
        return;
    }
    StepToward(facedRight ? Vector2{-1, 0} : Vector2{1, 0});
}

void EnemyUstrel::TriggerSpellID1() {
    // FixedUpdate calls this with fireDelay already run out, so these guards matter to other
    // callers.
    if (animationDelay <= 0 && fireDelay > 0) {
        State(EnemyAnimaStates::Idle);
        return;
    }
    State(EnemyAnimaStates::Spell1);
    if (fireDelay > 0) return;
    SetAnimation("Spell1");
    PlayShot("Attack", true);
    Invoke("LateDamage", damageTime);
    fireDelay = fireRate;
    animationDelay = animationRate;
}

// The two facing flags run opposite ways: the enemy's facedRight goes with negative x, the hero's
// with positive x. Unequal flags therefore mean both look the same way. With fireDamage 10 and a
// buff of 1.5 a frontal hit takes 15, one from behind 30.
void EnemyUstrel::Strike(Character* hero) {
    float damage = GetBuffValue(EnemyBuffs::Damage) * fireDamage;
    PlayShot("Damage", true);
    // The hero looks the same way as the Ustrel: its back is turned.
    if (Hero::FacedRight(hero) != facedRight) {
        PlayShot("CritSilence", true);
        if (blinksCritEffect)
            if (GameObject* fx = Instantiate(blinksCritEffect, Hero::Position(hero)))
                fx->transform()->SetParent(Hero::TransformOf(hero));
        damage *= 2;
    }
    // The fraction is cut after doubling, so 7.5 from behind becomes 15, not 14.
    Hero::CutHealth(hero, int(damage), true);
}

void EnemyUstrel::LateDamage() {
    if (!IsAnimation("Spell1")) return;
    Character* hero = Hero::Active();
    Vector3 p = transform()->position();
    // The hit area is a circle of radius 1 around a point 4/3 ahead, so at equal height it covers
    // 1/3 to 7/3 units in front. Facing negative x from x = 10, the point is 8.67: a hero at 8 is
    // hit, one at 10.5 is missed.
    float ahead = facedRight ? -4.f / 3.f : 4.f / 3.f;
    Vector2 strikePoint{p.x + ahead, p.y};
    if (!hero) return;
    Vector3 h = Hero::Position(hero);
    if (Vector2::Distance({h.x, h.y}, strikePoint) > 1) {
        PlayShot("Miss", false);
        State(EnemyAnimaStates::Idle);
        return;
    }
    Strike(hero);
    State(EnemyAnimaStates::Idle);
}

void EnemyUstrel::TriggerSpellID2() {
    // Set here and again in LateBlink, so a blink that is called off still costs a full
    // blinksRate.
    blinksDelay = blinksRate;
    State(EnemyAnimaStates::Idle);
    // One second outlasts the 0.9 s until LateBlink, which keeps the walker from striking or
    // walking in between.
    animationDelay = 1;
    fireDelay = 1;
    if (blinkEffect) blinkEffect->Play("Down", 0, 0);
    PlayShot("Blink", true);
    Invoke("LateBlink", 0.9f);
}

void EnemyUstrel::LateBlink() {
    Character* hero = Hero::Active();
    // Death, a stun or a hurt pause during the wait cancels the jump.
    if (isDead || stunTime > 0 || takeDamageTick > 0 || !hero) return;
    Vector3 h = Hero::Position(hero), p = transform()->position();
    if (Vector2::Distance({h.x, h.y}, {p.x, p.y}) >= 25) return;
    float behind = Hero::FacedRight(hero) ? -1.2f : 1.2f;
    // If both then stay put, the strike point lies about 0.13 past the hero and 0.65 above, a
    // distance of 0.66, within LateDamage's radius of 1.
    transform()->SetPosition({h.x + behind, h.y + 0.65f, p.z});
    if (rb) rb->SetVelocity({0, 0});
    // The hero may now be on the other side, and both the strike point and the double damage
    // depend on the facing.
    FaceToTarget();
    if (blinkEffect) blinkEffect->Play("Rise", 0, 0);
    State(EnemyAnimaStates::Spell1);
    SetAnimation("Spell1");
    PlayShot("BlinkEnd", true);
    PlayShot("Attack", true);
    Invoke("LateDamage", damageTime);
    blinksDelay = blinksRate;
    fireDelay = fireRate;
    animationDelay = animationRate;
}

void EnemyUstrel::UstrelShot() {
    _blastDelay -= Time::deltaTime();
    if (_blastDelay > 0) return;
    TriggerSpellID3();
    // Counted from the start of the cast, so shotDelay is part of the interval and not added to
    // it.
    _blastDelay = blastDelay;
}

void EnemyUstrel::TriggerSpellID3() {
    SetAnimation("Spell2");
    State(EnemyAnimaStates::Spell2);
    Invoke("LateAttack", shotDelay);
}

void EnemyUstrel::LateAttack() {
    if (!IsAnimation("Spell2")) {
        Log::Info("Not spell2");
        return;
    }
    // Going back to Idle comes before the checks below, so the pose ends even when no rocket can
    // be launched.
    State(EnemyAnimaStates::Idle);
    SetAnimation("Idle");
    if (!bullet) return;
    Transform* muzzle = facedRight ? rightPoint.get() : leftPoint.get();
    Vector3 from = muzzle ? muzzle->position() : transform()->position();
    GameObject* go = Instantiate(bullet, from, Quaternion::Euler(0, 0, facedRight ? 90.f : -90.f));
    if (!go) return;
    auto* rocket = go->GetComponent<RocketBullet>();
    Character* hero = Hero::Active();
    if (!rocket || !hero) return;
    rocket->damage = int(GetBuffValue(EnemyBuffs::Damage) * float(bulletDamage));
    Vector3 p = go->transform()->position();
    rocket->StartRocket({p.x + (facedRight ? -4.f : 4.f), p.y + 4, 0}, Hero::TransformOf(hero), lifeTime,
                        true);
}

void EnemyUstrel::LateDamage____() {
    Log::Info("1111");
    if (IsAnimation("Spell1")) Log::Info("2222");
    Vector3 p = transform()->position();
    Vector2 side = facedRight ? Vector2{-1, 0} : Vector2{1, 0};
    // The ray starts 1/3 unit behind the centre and is 2.25 long, so it reaches about 1.92 units
    // ahead.
    Vector2 from{p.x - side.x / 3.f, p.y};
    RaycastHit2D hit = Physics2D::Raycast(from, side, 2.25f, LayerMask::GetMask({"Character"}));
    if (!hit.collider || !hit.collider->gameObject()->CompareTag("Character")) {
        PlayShot("Miss", true);
        return;
    }
    PlayShot("Damage", true);
    GameObject* go = hit.collider->gameObject();
    if (Character* hero = Hero::Of(go))
        Strike(hero);
    else if (auto* guard = go->GetComponent<ShieldHandler>())
        guard->PushSound({hit.point.x, hit.point.y, 0});
}

void EnemyUstrel::Reflect(Fields<EnemyUstrel>& f) {
    f.Base<Enemy>();
    f("fireDamage", &EnemyUstrel::fireDamage);
    f("fireRate", &EnemyUstrel::fireRate);
    f("fireDelay", &EnemyUstrel::fireDelay);
    f("animationRate", &EnemyUstrel::animationRate);
    f("animationDelay", &EnemyUstrel::animationDelay);
    f("damageTime", &EnemyUstrel::damageTime);
    f("blinkEffect", &EnemyUstrel::blinkEffect);
    f("blinksCritEffect", &EnemyUstrel::blinksCritEffect);
    f("blinksRate", &EnemyUstrel::blinksRate);
    f("blinksDelay", &EnemyUstrel::blinksDelay);
    f("useBird", &EnemyUstrel::useBird);
    f("bullet", &EnemyUstrel::bullet);
    f("leftPoint", &EnemyUstrel::leftPoint);
    f("rightPoint", &EnemyUstrel::rightPoint);
    f("blastDelay", &EnemyUstrel::blastDelay);
    f("_blastDelay", &EnemyUstrel::_blastDelay);
    f("bulletDamage", &EnemyUstrel::bulletDamage);
    f("shotDelay", &EnemyUstrel::shotDelay);
    f("lifeTime", &EnemyUstrel::lifeTime);
    f.Method("TriggerSpellID1", &EnemyUstrel::TriggerSpellID1);
    f.Method("LateDamage", &EnemyUstrel::LateDamage);
    f.Method("TriggerSpellID2", &EnemyUstrel::TriggerSpellID2);
    f.Method("LateBlink", &EnemyUstrel::LateBlink);
    f.Method("UstrelShot", &EnemyUstrel::UstrelShot);
    f.Method("TriggerSpellID3", &EnemyUstrel::TriggerSpellID3);
    f.Method("LateAttack", &EnemyUstrel::LateAttack);
    f.Method("LateDamage____", &EnemyUstrel::LateDamage____);
}
REGISTER_COMPONENT(EnemyUstrel);
