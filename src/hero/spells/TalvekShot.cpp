/*
 * Casts a shot that needs the hero to stand still. TriggerOn schedules LateThrow, which either
 * drops the cast or pays and fires. Two timers gate the next cast: attackDelay covers the running
 * attack, and exitDelay adds a short pause after a shot, an interruption or a move.
 */
#include "hero/spells/TalvekShot.h"

#include "enemies/TargetedBullet.h"
#include "hero/Character.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

void TalvekShot::Reflect(Fields<TalvekShot>& f) {
    f.Base<CharSpell>();
    f("attackTime", &TalvekShot::attackTime);
    f.State("attackDelay", &TalvekShot::attackDelay);
    f("throwDelay", &TalvekShot::throwDelay);
    f("rightPoint", &TalvekShot::rightPoint);
    f("leftPoint", &TalvekShot::leftPoint);
    f("shotPref", &TalvekShot::shotPref);
    f.State("triggered", &TalvekShot::triggered);
    f("exitTime", &TalvekShot::exitTime);
    f.State("exitDelay", &TalvekShot::exitDelay);
    f.Method("LateThrow", &TalvekShot::LateThrow);
}
REGISTER_COMPONENT(TalvekShot);

void TalvekShot::TriggerOn() {
    // Both timers must have run out, since exitDelay can outlast an attackDelay that was cleared
    // early.
    if (triggered || attackDelay > 0 || !owner || owner->isMoving() || exitDelay > 0 ||
        owner->energy() < energyUsage)
        return;
    owner->CallBackSpell(this);
    triggered = true;
    attackDelay = attackTime;
    owner->SetSmooth(0.01f, 1000);
    owner->SetState(Character::CharacterState::SpellID3);
    owner->SetSound(0, "TalvekShot", true, 0);
    owner->SetAnimation("Meteorit");
    Invoke("LateThrow", throwDelay);
}

void TalvekShot::LateThrow() {
    if (!owner) return;
    // While the key is held the shot always fires; let go, it fires only if the hero still stands casting.
    if (owner->activeSpell.get() != this && (!owner->IsAnimation("Meteorit") || owner->isMoving())) {
        // Leaves ahead of CutEnergy, so the dropped shot is not paid for.
        owner->ExitSpell(this);
        attackDelay = 0;
        return;
    }
    owner->CutEnergy(energyUsage);
    GameObject* shot = shotPref ? Instantiate(shotPref) : nullptr;
    if (shot) {
        if (auto* bullet = shot->GetComponent<TargetedBullet>()) bullet->parent = owner->gameObject();
        shot->transform()->SetPosition(PointOr(owner->facedRight() ? rightPoint.get() : leftPoint.get()));
        AimUp(shot->transform(), {owner->facedRight() ? 10.f : -10.f, 0});
    }
    // The pause starts at the moment of the shot, even if no template was there to fire.
    exitDelay = exitTime;
}

void TalvekShot::FixedUpdate() {
    const float dt = Time::deltaTime();
    attackDelay -= dt;
    if (attackDelay <= 0 && triggered && owner) owner->ExitSpell(this);
    exitDelay -= dt;
    // Moving ends the cast at once, whatever is left of attackDelay.
    if (triggered && owner && owner->isMoving()) {
        exitDelay = exitTime;
        owner->ExitSpell(this);
    }
}

void TalvekShot::TriggerOff() {
    // Letting go during the attack is ignored, so the scheduled LateThrow stays alive and decides
    // for itself whether to fire.
    if (attackDelay > 0) return;
    BreakAll();
}

void TalvekShot::BreakAll() {
    // Clearing attackDelay leaves exitDelay as the gate: with the default exitTime, a new cast has
    // to wait 0.2 s.
    exitDelay = exitTime;
    attackDelay = 0;
    triggered = false;
    // Drops a LateThrow still waiting, which would otherwise fire after the break.
    CancelInvoke();
    CharSpell::TriggerOff();
}
