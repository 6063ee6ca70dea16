/*
 * Supplies the strikes of a three-step combo: a kick that can throw enemies back, then two fist
 * blows that can double their damage. StartStep gives the base class the method name for a step,
 * and that method lands the hit through MeleeStrike. The throw-back has its own timer,
 * punchThrowDelay, which LatePunch0 restarts and CountDown lowers.
 */
#include "hero/spells/TalvekPunch.h"

#include "enemies/Enemy.h"
#include "hero/spells/MeleeStrike.h"
#include "platform/base/Random.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "services/common/EffectManager.h"

void TalvekPunch::Reflect(Fields<TalvekPunch>& f) {
    f.Base<ComboSpell>();
    f.Builds(MeleeStrike::kSlash);
    f("fireDamage", &TalvekPunch::fireDamage);
    f("fireStun", &TalvekPunch::fireStun);
    f("leftPoint01", &TalvekPunch::leftPoint01);
    f("rightPoint01", &TalvekPunch::rightPoint01);
    f("leftPoint02", &TalvekPunch::leftPoint02);
    f("rightPoint02", &TalvekPunch::rightPoint02);
    f("punchThrowTime", &TalvekPunch::punchThrowTime);
    f.State("punchThrowDelay", &TalvekPunch::punchThrowDelay);
    f("combo01Time", &TalvekPunch::combo01Time);
    f("combo02Time", &TalvekPunch::combo02Time);
    f("punchForce", &TalvekPunch::punchForce);
    f("combo03Time", &TalvekPunch::combo03Time);
    f.Method("LatePunch0", &TalvekPunch::LatePunch0);
    f.Method("LatePunch1", &TalvekPunch::LatePunch1);
    f.Method("LatePunch2", &TalvekPunch::LatePunch2);
}
REGISTER_COMPONENT(TalvekPunch);

using State = Character::CharacterState;

void TalvekPunch::StartStep(int step) {
    // The method names are numbered from 0, so step 1 runs LatePunch0.
    if (step == 1) BeginStep(State::SpellID7, "Pinok", "LatePunch0", combo01Time, 0.8f);
    if (step == 2) BeginStep(State::SpellID5, "Hand Fight Right", "LatePunch1", combo02Time, 0.35f);
    if (step == 3) BeginStep(State::SpellID6, "Hand Fight Left", "LatePunch2", combo03Time, 0.35f);
}

void TalvekPunch::LatePunch0() {
    if (!owner) return;
    // Read once before the strike, so all enemies hit by one kick are treated alike. With
    // punchThrowTime at 2, a kick made 1 s after a throw-back still stuns for 2 s but with no
    // force.
    const bool throwBack = punchThrowDelay < 0;
    Vector2 from = Position2D();
    MeleeStrike::Land(*owner, energyUsage, 1.6f, "ComboDamage", [&](Enemy& e) {
        e.TakeDamagePunch(fireDamage);
        if (throwBack)
            e.TakeStun(2, {from.x, from.y - 2}, punchForce);
        else
            e.TakeStun(2, from, 0);
    });
    // A missed kick uses up the throw-back too.
    if (throwBack) punchThrowDelay = punchThrowTime;
}

int TalvekPunch::CriticalDamage(Transform* right, Transform* left) {
    // A roll of 50 goes on to the critical hit and 51 does not.
    if (Random::Range(0, 100) > 50) return fireDamage;
    // The manager always answers, with an empty object for an unknown name, so the blow doubles anyway.
    GameObject* original = EffectManager::GetEffect("TalvekCrit");
    if (!original) return fireDamage;
    // Without an owner the left point is used.
    Transform* point = owner && owner->facedRight() ? right : left;
    if (GameObject* e = Instantiate(original, transform())) {
        if (!e->activeSelf()) e->SetActive(true);
        if (point) {
            // The pose is copied while the effect is still a child of this object, because the
            // point's values are local ones.
            e->transform()->SetLocalPosition(point->localPosition());
            e->transform()->SetLocalScale(point->localScale());
            e->transform()->SetLocalEulerAngles(point->localEulerAngles());
        } else {
            e->transform()->SetLocalPosition({});
        }
        // Detached only after posing, with its place in the world kept, so the effect does not
        // follow the hero during its last half second.
        e->transform()->SetParent(nullptr, true);
        Destroy(e, 0.5f);
    }
    // With the default fireDamage of 5 a critical blow deals 10.
    return fireDamage * 2;
}

void TalvekPunch::LatePunch1() {
    if (!owner) return;
    // Rolled once per strike and before it lands: all enemies hit take the same damage, and the
    // critical effect appears even if the blow meets nobody.
    int damage = CriticalDamage(rightPoint01.get(), leftPoint01.get());
    MeleeStrike::Land(*owner, energyUsage, 1.6f, "ComboDamage",
                      [damage](Enemy& e) { e.TakeDamagePunch(damage); });
}

void TalvekPunch::LatePunch2() {
    if (!owner) return;
    // Differs from LatePunch1 just in the pair of points that pose the critical effect.
    int damage = CriticalDamage(rightPoint02.get(), leftPoint02.get());
    MeleeStrike::Land(*owner, energyUsage, 1.6f, "ComboDamage",
                      [damage](Enemy& e) { e.TakeDamagePunch(damage); });
}
