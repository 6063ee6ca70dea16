/*
 * Moves the hero forward in one jump after a wind-up and strikes what stopped him. TriggerOn
 * checks the energy, shows the dash objects and queues LatePunch, which pays, casts a ray ahead
 * and chooses the landing from what it meets. GetPerfectPosition looks for a spot with a floor and
 * headroom, and DamageEvery carries the blow on past an enemy. FixedUpdate ends the spell when
 * attackDelay runs out, and TriggerOff hides the dash objects again.
 */
#include "hero/spells/KorvelFlight.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "enemies/Enemy.h"
#include "hero/Character.h"
#include "hero/spells/KorvelTaranHook.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics2D.h"
#include "services/common/SmartMath.h"
#include "world/Destructable.h"

void KorvelFlight::Reflect(Fields<KorvelFlight>& f) {
    f.Base<CharSpell>();
    f("attackTime", &KorvelFlight::attackTime);
    f.State("attackDelay", &KorvelFlight::attackDelay);
    f("punchDelay", &KorvelFlight::punchDelay);
    f("stunTime", &KorvelFlight::stunTime);
    f("flightDamage", &KorvelFlight::flightDamage);
    f("cooldown", &KorvelFlight::cooldown);
    f.State("cooldownDelay", &KorvelFlight::cooldownDelay);
    f.State("triggered", &KorvelFlight::triggered);
    f("ghObject", &KorvelFlight::ghObject);
    f("ghRight", &KorvelFlight::ghRight);
    f("ghLeft", &KorvelFlight::ghLeft);
    f("flightTaran", &KorvelFlight::flightTaran);
    f.State("fireWalk", &KorvelFlight::fireWalk);
    f.State("groundTick", &KorvelFlight::groundTick);
    f.State("lastGround", &KorvelFlight::lastGround);
    f("effectPush", &KorvelFlight::effectPush);
    f("effectCurve", &KorvelFlight::effectCurve);
    f.Method("LatePunch", &KorvelFlight::LatePunch);
}
REGISTER_COMPONENT(KorvelFlight);

void KorvelFlight::TriggerOn() {
    if (triggered || attackDelay > 0 || cooldownDelay > 0 || !owner || !owner->grounded()) return;
    // Stored before the energy test, so a try refused for lack of energy updates it too.
    lastGround = owner->transform()->position();
    if (owner->energy() < energyUsage) return;
    owner->CallBackSpell(this);
    triggered = true;
    attackDelay = attackTime;
    if (flightTaran) flightTaran->SetActive(true);
    if (ghObject) {
        ghObject->gameObject()->SetActive(true);
        bool right = owner->facedRight();
        if (Transform* at = right ? ghRight.get() : ghLeft.get())
            ghObject->transform()->SetPosition(at->position());
        ghObject->transform()->SetEulerAngles({0, 0, right ? 45.f : -45.f});
    }
    owner->SetState(Character::CharacterState::SpellID7);
    owner->SetAnimation("Spell 1");
    Invoke("LatePunch", punchDelay);
}

void KorvelFlight::LatePunch() {
    if (!owner) return;
    owner->CutEnergy(energyUsage);
    Vector2 f = Facing();
    Vector2 h = HeroPosition();
    // The ray starts at the hero himself, so his layer is switched for the cast to keep him out of
    // the result. ShotLayer has to follow before any return.
    owner->NonShotLayer();
    RaycastHit2D hit = Physics2D::Raycast({h.x, h.y + 0.5f}, f, 15);
    owner->ShotLayer();
    GameObject* other = hit ? hit.collider->gameObject() : nullptr;
    if (other) Log::Info(other->name);
    // Despite its name this is a position, the hero's own raised by 0.1, which the landing search
    // walks towards and falls back on.
    Vector2 normal{h.x, h.y + 0.1f};
    if (!other || (!other->CompareTag("Monster") && !other->CompareTag("Ground"))) {
        Vector2 p = GetPerfectPosition({h.x + 15 * f.x, h.y + 0.1f}, normal, 15);
        owner->transform()->SetPosition({p.x, p.y, 0});
        return;
    }
    // Stops one unit short of the hit and takes off the 0.5 by which the ray was raised. From (0,
    // 0) facing right, a hit at (8, 0.5) gives (7, 0). Ground then gets a landing search, while a
    // monster's spot is used as it is.
    Vector2 p{hit.point.x - f.x, hit.point.y - f.y - 0.5f};
    if (other->CompareTag("Ground")) p = GetPerfectPosition(p, normal, 15);
    owner->transform()->SetPosition({p.x, p.y, 0});
    if (!other->CompareTag("Monster")) return;
    if (other->GetComponent<Enemy>()) {
        // Twenty circles half a unit apart, the first on the impact and the last 9.5 units beyond
        // it.
        DamageEvery(20, hit.point, {f.x * 0.5f, f.y * 0.5f}, flightDamage);
        owner->SetSound(0, "Spell 1", false, 0);
        owner->SetSound(0, "ComboDamage", false, 0.1f);
    } else if (other->GetComponent<Behaviour>() &&
               other->GetComponent<Behaviour>()->HasMethod("DestroyChain")) {
        owner->SetSound(0, "ComboDamage", false, 0.3f);
        other->GetComponent<Behaviour>()->CallMethod("DestroyChain");
    } else if (other->GetComponent<Destructable>()) {
        owner->SetSound(0, "ComboDamage", false, 0.3f);
        Destructable::TakeDamageSplash(1, hit.point, 1.5f);
    } else {
        owner->SetSound(0, "ComboMiss", false, 0);
    }
}

// The step sets both the number of tries and how far out they begin. With a start 15 units ahead
// and a step of 15, the candidates lie 7.5, 7, 6.5 and so on down to 0.5 units from the hero. The
// first with a collider within 2 units below and none within 2 above wins; if none fits, the
// hero's position comes back.
Vector2 KorvelFlight::GetPerfectPosition(Vector2 start, Vector2 normal, int step) {
    // Candidates walk back from halfway towards the hero, one thirtieth of the way each.
    for (; step > 0; --step) {
        float t = std::clamp(SmartMath::Percent(30, float(step)) * 0.01f, 0.f, 1.f);
        Vector2 c{normal.x + (start.x - normal.x) * t, normal.y + (start.y - normal.y) * t};
        if (owner) owner->NonShotLayer();
        RaycastHit2D up = Physics2D::Raycast(c, {0, 1}, 2);
        RaycastHit2D down = Physics2D::Raycast(c, {0, -1}, 2);
        if (owner) owner->ShotLayer();
        if (down && !up) {
            char text[64];
            std::snprintf(text, sizeof text, "(%.2f, %.2f)", double(c.x), double(c.y));
            Log::Info("Nice point: " + std::string(text) + " [" + std::to_string(step) + "]");
            return c;
        }
    }
    return normal;
}

// Expects keys in rising x order and holds the end values outside them. Keys (0, 0) and (1, 2)
// give 0.5 at 0.25. Two keys with the same x would divide by zero, so the later value is taken.
float KorvelFlight::Curve(float t) const {
    if (effectCurve.empty()) return 0;
    if (t <= effectCurve.front().x) return effectCurve.front().y;
    for (size_t i = 1; i < effectCurve.size(); ++i) {
        const Vector2 &a = effectCurve[i - 1], &b = effectCurve[i];
        if (t <= b.x) return b.x > a.x ? a.y + (b.y - a.y) * (t - a.x) / (b.x - a.x) : b.y;
    }
    return effectCurve.back().y;
}

void KorvelFlight::DamageEvery(int step, Vector2 pos, Vector2 dir, int damage) {
    const float dashSide = Facing().x;
    for (; step > 0; --step, pos = {pos.x + dir.x, pos.y + dir.y}) {
        if (effectPush) {
            // The curve's time is 0 at step 15. In a wave of 20 the first five effects come before
            // that, where 15 - step is negative.
            float s = 1 + Curve(SmartMath::Percent(15, float(15 - step)) / 100.f);
            bool right = owner && owner->facedRight();
            if (GameObject* e = Instantiate(effectPush, {pos.x, pos.y, 0},
                                            Quaternion::Euler(0, 0, right ? -90.f : 90.f))) {
                e->transform()->SetLocalScale({s, s, 0});
                Destroy(e, 1);  // effects here carry no timer of their own
            }
        }
        for (const Ref<Enemy>& e : std::vector<Ref<Enemy>>(Enemy::allEnemies)) {
            // Circles of radius 1 set half a unit apart overlap, so one enemy can be in reach of
            // several; while its damageTime runs it is passed over.
            if (!e || e->isDead || e->damageTime() > 0) continue;
            Vector3 p = e->transform()->position();
            if (Vector2{p.x - pos.x, p.y - pos.y}.magnitude() >= 1) continue;
            e->TakeStun(2, {p.x, p.y});
            e->TakeDamage(damage);
            // Thrown on along the dash, the way the hero faces, a little upwards.
            e->TakeStun(2, {p.x - 5 * dashSide, p.y - 1});
        }
    }
}

void KorvelFlight::FixedUpdate() {
    const float dt = Time::deltaTime();
    attackDelay -= dt;
    cooldownDelay -= dt;
    if (attackDelay <= 0 && triggered && owner) owner->ExitSpell(this);
}

void KorvelFlight::TriggerOff() {
    fireWalk = false;
    StopSpell(triggered, attackDelay);
    if (flightTaran) flightTaran->SetActive(false);
    if (ghObject) ghObject->gameObject()->SetActive(false);
    CharSpell::TriggerOff();
}

void KorvelFlight::BreakAll() { TriggerOff(); }
