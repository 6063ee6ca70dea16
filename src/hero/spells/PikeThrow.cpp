/*
 * Runs a cast in two stages: TriggerOn checks the conditions, puts the hero into SpellID7 and
 * schedules LateThrow, which pays the energy and launches the pike. FixedUpdate counts attackDelay
 * down and asks the owner to exit the spell once it runs out. The hero's state links the stages,
 * so a throw whose state has changed by then costs nothing.
 */
#include "hero/spells/PikeThrow.h"

#include "enemies/TargetedBullet.h"
#include "hero/Character.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

void PikeThrow::Reflect(Fields<PikeThrow>& f) {
    f.Base<CharSpell>();
    f("attackTime", &PikeThrow::attackTime);
    f.State("attackDelay", &PikeThrow::attackDelay);
    f("throwDelay", &PikeThrow::throwDelay);
    f("rightPoint", &PikeThrow::rightPoint);
    f("leftPoint", &PikeThrow::leftPoint);
    f("pikePref", &PikeThrow::pikePref);
    f.State("triggered", &PikeThrow::triggered);
    // TriggerOn passes this same string to Invoke; the two must stay equal.
    f.Method("LateThrow", &PikeThrow::LateThrow);
}
REGISTER_COMPONENT(PikeThrow);

void PikeThrow::TriggerOn() {
    if (triggered || attackDelay > 0 || !owner || owner->energy() < energyUsage) return;
    owner->CallBackSpell(this);
    triggered = true;
    attackDelay = attackTime;
    owner->SetState(Character::CharacterState::SpellID7);
    owner->SetAnimation("Spirow brosok");
    Invoke("LateThrow", throwDelay);
}

void PikeThrow::LateThrow() {
    if (!owner) return;
    if (owner->GetState() != int(Character::CharacterState::SpellID7)) {
        // Lets the next FixedUpdate exit a spell still triggered, instead of waiting out the rest
        // of attackTime.
        attackDelay = 0;
        return;
    }
    Log::Info("Throw");
    owner->CutEnergy(energyUsage);
    GameObject* pike = pikePref ? Instantiate(pikePref) : nullptr;
    if (!pike) return;
    if (auto* bullet = pike->GetComponent<TargetedBullet>()) bullet->parent = owner->gameObject();
    Vector3 hand = PointOr(owner->facedRight() ? rightPoint.get() : leftPoint.get());
    pike->transform()->SetPosition(hand);
    // The aim runs from this object to the hand point, so the point's placement sets the angle: a
    // hand at (3, 2) seen from (2, 1.5) aims along (1, 0.5).
    Vector3 from = transform()->position();
    AimUp(pike->transform(), {hand.x - from.x, hand.y - from.y});
}

void PikeThrow::FixedUpdate() {
    attackDelay -= Time::deltaTime();
    if (attackDelay <= 0 && triggered && owner) owner->ExitSpell(this);
}

void PikeThrow::TriggerOff() {
    StopSpell(triggered, attackDelay);
    CharSpell::TriggerOff();
}

void PikeThrow::BreakAll() { TriggerOff(); }
