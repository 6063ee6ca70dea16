/*
 * Stretches a damaging line between two transforms. SetVectors stores the ends, draws the line and
 * shapes the edge collider; after that FixedUpdate redraws the line and runs the damage timer.
 * OnTriggerStay2D hurts the hero only once damageDelay has run out, and sets damageTaken so that
 * the next unheld FixedUpdate starts a new pause. While a level screen holds, neither of them does
 * anything.
 */
#include "enemies/bosses/LightStrike.h"

#include "hero/Hero.h"
#include "hero/HeroHits.h"
#include "level/LevelHolds.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/services/Device.h"
#include "services/sound/TotalSound.h"

bool LightStrike::Held() { return LevelHolds::AnyScreenHolds(); }

void LightStrike::SetVectors(Transform* from, Transform* to) {
    // The counter grows with each strike set up and is not lowered when one goes, so on Android
    // the eleventh call since it was last zero removes its own strike instead. inited then stays
    // false, which keeps FixedUpdate from using the missing ends.
    if (Device::IsAndroid() && counter >= kAndroidStrikes) {
        Destroy(gameObject());
        SetEnabled(false);
        return;
    }
    a = from;
    b = to;
    Vector3 pa = from ? from->position() : Vector3{};
    Vector3 pb = to ? to->position() : Vector3{};
    if (LineRenderer* l = line.get()) {
        l->SetPositionCount(2);
        l->SetPosition(0, pa);
        l->SetPosition(1, pb);
    }
    if (EdgeCollider2D* e = edge.get()) {
        // Edge points are in local space, so the world positions are converted first.
        Vector3 la = transform()->InverseTransformPoint(pa);
        Vector3 lb = transform()->InverseTransformPoint(pb);
        e->SetPoints({{la.x, la.y}, {lb.x, lb.y}});
    }
    inited = true;
    counter += 1;
}

void LightStrike::RemoveAll() {
    for (LightStrike* strike : FindObjectsOfType<LightStrike>(true)) {
        Destroy(strike->gameObject());
        strike->SetEnabled(false);
    }
}

void LightStrike::FixedUpdate() {
    if (Held()) return;
    if (useDebug && !inited) SetVectors(debug_a.get(), debug_b.get());
    if (!inited || !enabled()) return;
    // A strike set up with a null end also finishes here, on its first active step.
    if (!a || !b) {
        Destroy(gameObject());
        SetEnabled(false);
        return;
    }
    // The picture follows its ends; the contact line stays where it was set up.
    if (LineRenderer* l = line.get()) {
        l->SetPositionCount(2);
        l->SetPosition(0, a->position());
        l->SetPosition(1, b->position());
    }
    damageDelay -= Time::deltaTime();
    // The pause restarts only after a hit. Without one the delay keeps falling below zero, so the
    // next touch hurts at once; with damageTime 0.1 and a step of 0.02, about five steps pass
    // between hits.
    if (damageDelay <= 0 && damageTaken) {
        damageTaken = false;
        damageDelay = damageTime;
    }
}

void LightStrike::OnTriggerStay2D(Collider2D* other) {
    if (Held() || damageDelay > 0 || !other) return;
    Character* hero = HeroHits::From(this, other);
    if (!hero) return;
    Hero::CutHealth(hero, damage, true);
    damageTaken = true;
    TotalSound::PlayAround("LightStrike", soundClip, 1);
}

void LightStrike::Reflect(Fields<LightStrike>& f) {
    f("damage", &LightStrike::damage);
    f("damageTime", &LightStrike::damageTime);
    f("damageDelay", &LightStrike::damageDelay);
    f("damageTaken", &LightStrike::damageTaken);
    f("a", &LightStrike::a);
    f("b", &LightStrike::b);
    f("useDebug", &LightStrike::useDebug);
    f("debug_a", &LightStrike::debug_a);
    f("debug_b", &LightStrike::debug_b);
    f("edge", &LightStrike::edge);
    f("line", &LightStrike::line);
    f("soundClip", &LightStrike::soundClip).Names("sound");
    f("inited", &LightStrike::inited);
}
REGISTER_COMPONENT(LightStrike);
