/*
 * Casts a void in three stages: TriggerOn puts the hero into SpellID4 and schedules both later
 * steps, LateShow displays voidObject beside the hero, and LateThrow hides it, pays the energy and
 * launches a separate projectile. FixedUpdate exits the spell when attackDelay runs out, and
 * TriggerOff hides the displayed object.
 */
#include "hero/spells/TalvekVoid.h"

#include "enemies/TargetedBullet.h"
#include "hero/Character.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

void TalvekVoid::Reflect(Fields<TalvekVoid>& f) {
    f.Base<CharSpell>();
    f("attackTime", &TalvekVoid::attackTime);
    f.State("attackDelay", &TalvekVoid::attackDelay);
    f("throwDelay", &TalvekVoid::throwDelay);
    f("rightPoint", &TalvekVoid::rightPoint);
    f("leftPoint", &TalvekVoid::leftPoint);
    f("voidPref", &TalvekVoid::voidPref);
    f("voidObject", &TalvekVoid::voidObject);
    f("voidOffsetRight", &TalvekVoid::voidOffsetRight);
    f("voidOffsetLeft", &TalvekVoid::voidOffsetLeft);
    f.State("triggered", &TalvekVoid::triggered);
    f.Method("LateShow", &TalvekVoid::LateShow);
    f.Method("LateThrow", &TalvekVoid::LateThrow);
}
REGISTER_COMPONENT(TalvekVoid);

void TalvekVoid::TriggerOn() {
    if (triggered || attackDelay > 0 || !owner || owner->energy() < energyUsage) return;
    owner->CallBackSpell(this);
    triggered = true;
    attackDelay = attackTime;
    owner->SetState(Character::CharacterState::SpellID4);
    owner->SetSound(0, "TalvekUlt", false, 0);
    owner->SetAnimation("Bezdna");
    // The display time is fixed, so throwDelay has to be longer than 0.5 for the void to be seen
    // first; the default of 1 shows it for half a second.
    Invoke("LateShow", 0.5f);
    Invoke("LateThrow", throwDelay);
}

void TalvekVoid::LateShow() {
    // Without a display object the cast still goes on to the throw.
    if (!voidObject || !owner) return;
    voidObject->transform()->SetPosition(
        PointOr(owner->facedRight() ? voidOffsetRight.get() : voidOffsetLeft.get()));
    voidObject->SetActive(true);
}

void TalvekVoid::LateThrow() {
    if (!owner) return;
    // The hero has left the casting state, so nothing is paid or thrown; the zeroed delay lets the
    // next FixedUpdate exit a spell still triggered.
    if (owner->GetState() != int(Character::CharacterState::SpellID4)) {
        attackDelay = 0;
        return;
    }
    if (voidObject) voidObject->SetActive(false);
    owner->CutEnergy(energyUsage);
    GameObject* shot = voidPref ? Instantiate(voidPref) : nullptr;
    if (!shot) return;
    if (auto* bullet = shot->GetComponent<TargetedBullet>()) bullet->parent = owner->gameObject();
    // Facing is read at the throw, so a hero who turned during the cast throws the new way.
    bool right = owner->facedRight();
    shot->transform()->SetPosition(PointOr(right ? rightPoint.get() : leftPoint.get()));
    AimUp(shot->transform(), {right ? 1.f : -1.f, 0});
}

void TalvekVoid::FixedUpdate() {
    attackDelay -= Time::deltaTime();
    if (attackDelay <= 0 && triggered && owner) owner->ExitSpell(this);
}

void TalvekVoid::TriggerOff() {
    StopSpell(triggered, attackDelay);
    // Needed here as well as in LateThrow, because a cast can end after the void is shown and
    // before it is thrown.
    if (voidObject) voidObject->SetActive(false);
    CharSpell::TriggerOff();
}

void TalvekVoid::BreakAll() { TriggerOff(); }
