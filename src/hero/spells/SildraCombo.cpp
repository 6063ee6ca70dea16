/*
 * Supplies the strikes of a three-step melee combo. StartStep hands the base class the state,
 * animation and method name for a step, and the named LatePunch method then lands the blow through
 * MeleeStrike with its own damage callback.
 */
#include "hero/spells/SildraCombo.h"

#include "enemies/Enemy.h"
#include "hero/spells/MeleeStrike.h"
#include "platform/core/Reflect.h"

void SildraCombo::Reflect(Fields<SildraCombo>& f) {
    f.Base<ComboSpell>();
    f.Builds(MeleeStrike::kSlash);
    f("firstDamage", &SildraCombo::firstDamage);
    f("lastDamage", &SildraCombo::lastDamage);
    f.Method("LatePunch1", &SildraCombo::LatePunch1);
    f.Method("LatePunch2", &SildraCombo::LatePunch2);
    f.Method("LatePunch3", &SildraCombo::LatePunch3);
}
REGISTER_COMPONENT(SildraCombo);

using State = Character::CharacterState;

void SildraCombo::StartStep(int step) {
    // The method names must match those given to f.Method in Reflect. A step outside 1 to 3 starts
    // nothing.
    if (step == 1) BeginStep(State::SpellID4, "Smal Sword Attack", "LatePunch1", 0.35f, 0.4f);
    if (step == 2) BeginStep(State::SpellID5, "Pike attack", "LatePunch2", 0.55f, 0.75f);
    if (step == 3) BeginStep(State::SpellID6, "Sword Attack", "LatePunch3", 0.45f, 0.85f);
}

void SildraCombo::LatePunch1() {
    if (owner)
        MeleeStrike::Land(*owner, energyUsage, 1, "ComboDamage1",
                          [this](Enemy& e) { e.TakeDamagePunch(firstDamage); });
}

// Deals firstDamage like the first strike, so tuning that field changes both; lastDamage belongs
// to the third alone.
void SildraCombo::LatePunch2() {
    if (owner)
        MeleeStrike::Land(*owner, energyUsage, 1, "ComboDamage2",
                          [this](Enemy& e) { e.TakeDamagePunch(firstDamage); });
}

void SildraCombo::LatePunch3() {
    // Cleared ahead of the owner check, so the count returns to zero even when no strike can land.
    fireCount = 0;
    if (!owner) return;
    MeleeStrike::Land(*owner, energyUsage, 1, "ComboDamage3", [this](Enemy& e) {
        // Stunned on its own spot before and after the blow: held for 2 s, pushed nowhere.
        Vector3 p = e.transform()->position();
        e.TakeStun(2, {p.x, p.y});
        e.TakeDamagePunch(lastDamage);
        e.TakeStun(2, {p.x, p.y});
    });
}
