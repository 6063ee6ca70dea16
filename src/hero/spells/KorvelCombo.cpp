/*
 * Plays a three-step combo, with each step's pose, animation and delayed strike chosen in
 * StartStep. The strikes go through MeleeStrike::Land, which handles energy, search and sound, and
 * pass it only what to do to each enemy found. PushEffect and PushEnd just draw, and do not depend
 * on whether a strike landed.
 */
#include "hero/spells/KorvelCombo.h"

#include "enemies/Enemy.h"
#include "hero/spells/MeleeStrike.h"
#include "platform/core/Reflect.h"

void KorvelCombo::Reflect(Fields<KorvelCombo>& f) {
    f.Base<ComboSpell>();
    f.Builds(MeleeStrike::kSlash);
    f("firstDamage", &KorvelCombo::firstDamage);
    f("lastDamage", &KorvelCombo::lastDamage);
    f("rightPoint", &KorvelCombo::rightPoint);
    f("leftPoint", &KorvelCombo::leftPoint);
    f("effectPoint", &KorvelCombo::effectPoint);
    f("effectEnd", &KorvelCombo::effectEnd);
    f.Method("LatePunch1", &KorvelCombo::LatePunch1);
    f.Method("LatePunch2", &KorvelCombo::LatePunch2);
    f.Method("LatePunch3", &KorvelCombo::LatePunch3);
    f.Method("PushEffect", &KorvelCombo::PushEffect);
    f.Method("PushEnd", &KorvelCombo::PushEnd);
}
REGISTER_COMPONENT(KorvelCombo);

using State = Character::CharacterState;

// The method names must match those registered in Reflect. A step outside 1 to 3 starts nothing.
void KorvelCombo::StartStep(int step) {
    if (step == 1) BeginStep(State::SpellID4, "Hand Fight Right", "LatePunch1", 0.2f, 0.25f);
    if (step == 2) BeginStep(State::SpellID5, "Hand Fight Left", "LatePunch2", 0.4f, 0.5f);
    if (step == 3) BeginStep(State::SpellID6, "Apercord", "LatePunch3", 0.4f, 0.5f);
}

void KorvelCombo::LatePunch1() {
    if (owner)
        MeleeStrike::Land(*owner, energyUsage, 1, "ComboDamage",
                          [this](Enemy& e) { e.TakeDamagePunch(firstDamage); });
}

void KorvelCombo::LatePunch2() {
    if (owner)
        MeleeStrike::Land(*owner, energyUsage, 1, "ComboDamage",
                          [this](Enemy& e) { e.TakeDamagePunch(firstDamage); });
}

void KorvelCombo::LatePunch3() {
    if (!owner) return;
    MeleeStrike::Land(*owner, energyUsage, 1, "ComboDamage", [this](Enemy& e) {
        // Read once before the blow, so both stuns get the same point even if the damage moves the
        // enemy.
        Vector3 p = e.transform()->position();
        e.TakeStun(2, {p.x, p.y});
        e.TakeDamagePunch(lastDamage);
        e.TakeStun(2, {p.x, p.y});
    });
}

void KorvelCombo::PushEffect(float mult) {
    if (!effectPoint || !owner) return;
    Transform* point = owner->facedRight() ? rightPoint.get() : leftPoint.get();
    Vector3 at = PointOr(point);
    // Without a hand point the flash keeps the default rotation.
    Quaternion rot = point ? point->localRotation() : Quaternion{};
    if (GameObject* e = Instantiate(effectPoint, at, rot))
        e->transform()->SetLocalScale({1.4f * mult, 1.4f * mult, 0});
}

void KorvelCombo::PushEnd(float mult) {
    if (!effectEnd || !owner) return;
    bool right = owner->facedRight();
    Vector3 p = owner->transform()->position();
    for (int i = 1; i <= 3; ++i) {
        float dx = 0.35f * float(i) * (right ? 1.f : -1.f);
        // Each flash is smaller than the one before: a mult of 1 gives scales of 1.62, 1.44 and
        // 1.26 at 0.35, 0.7 and 1.05 units. A mult of 0.3 or less leaves the third without a
        // positive size.
        float s = (mult - float(i) / 10.f) * 1.8f;
        if (GameObject* e =
                Instantiate(effectEnd, {p.x + dx, p.y, p.z}, Quaternion::Euler(0, 0, right ? -45.f : 45.f)))
            e->transform()->SetLocalScale({s, s, 0});
    }
}
