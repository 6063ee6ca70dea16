/*
 * Casts one of two attacks, picked by the hero's energy at the trigger, and times both with one
 * counter. TriggerOn starts a cast, which sets attackDelay and queues the late methods by name;
 * those charge the energy and spawn the flames or the pike once their own delay has passed.
 * FixedUpdate counts attackDelay down and gives the hero back through ExitSpell, while triggered
 * blocks a second cast. RefreshSpell picks the button sprite by the same flame cost that TriggerOn
 * tests.
 */
#include "hero/spells/FireUltimate.h"

#include "enemies/TargetedBullet.h"
#include "hero/Character.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

void FireUltimate::Reflect(Fields<FireUltimate>& f) {
    f.Base<CharSpell>();
    f.State("attackDelay", &FireUltimate::attackDelay);
    f.State("triggered", &FireUltimate::triggered);
    f("animationPike", &FireUltimate::animationPike);
    f("energyUsage_PikeThrow", &FireUltimate::energyUsage_PikeThrow);
    f("rightPoint", &FireUltimate::rightPoint);
    f("leftPoint", &FireUltimate::leftPoint);
    f("pikeDamage", &FireUltimate::pikeDamage);
    f("throwDelay", &FireUltimate::throwDelay);
    f("pikePref", &FireUltimate::pikePref);
    f("animationFlame", &FireUltimate::animationFlame);
    f("enegryUsage_FireUltimate", &FireUltimate::enegryUsage_FireUltimate);
    f("fireWaves", &FireUltimate::fireWaves);
    f.State("fireCount", &FireUltimate::fireCount);
    f.State("stayPos", &FireUltimate::stayPos);
    f("flameDamage", &FireUltimate::flameDamage);
    f("flameDelay", &FireUltimate::flameDelay);
    f("ultimateIcon", &FireUltimate::ultimateIcon);
    f("firstUltimate", &FireUltimate::firstUltimate).Names("sprite");
    f("secondUltimate", &FireUltimate::secondUltimate).Names("sprite");
    f("flameSpawner", &FireUltimate::flameSpawner);
    // The casts pass these same strings to Invoke, so a renamed method has to change in both
    // places.
    f.Method("LateSound", &FireUltimate::LateSound);
    f.Method("LateFlames", &FireUltimate::LateFlames);
    f.Method("LateThrow", &FireUltimate::LateThrow);
}
REGISTER_COMPONENT(FireUltimate);

// The flame cost is tested first, so a pike is thrown only when the flames can't be paid for. With
// costs of 80 and 30, an energy of 90 casts flames, 50 throws the pike and 20 does nothing. No
// energy is charged yet.
void FireUltimate::TriggerOn() {
    if (triggered || attackDelay > 0 || !owner || !owner->grounded()) return;
    if (owner->energy() >= enegryUsage_FireUltimate) {
        owner->CallBackSpell(this);
        owner->fullWalkFreezeTime = 50;
        CastFlameUltimate();
    } else if (owner->energy() >= energyUsage_PikeThrow) {
        owner->CallBackSpell(this);
        owner->fullWalkFreezeTime = 50;
        CastPikeThrow();
    }
}

void FireUltimate::CastFlameUltimate() {
    triggered = true;
    fireCount = 0;
    attackDelay = animationFlame;
    stayPos = owner->transform()->position();
    owner->SetState(Character::CharacterState::SpellID8);
    owner->SetAnimation("FireUlta");
    Invoke("LateSound", 0.1f);
    Invoke("LateFlames", flameDelay);
}

void FireUltimate::CastPikeThrow() {
    triggered = true;
    fireCount = 0;
    attackDelay = animationPike;
    owner->SetState(Character::CharacterState::SpellID7);
    owner->SetAnimation("Spirow brosok");
    stayPos = owner->transform()->position();
    Invoke("LateSound", 0.1f);
    Invoke("LateThrow", throwDelay);
}

void FireUltimate::LateSound() {
    if (owner) owner->SetSound(0, "FireUltCast", false, 0);
}

void FireUltimate::LateFlames() {
    // A hero stunned when the delay runs out gets no flames and keeps the energy.
    if (!owner || owner->isStunned()) return;
    owner->CutEnergy(enegryUsage_FireUltimate);
    if (flameSpawner) Instantiate(flameSpawner, owner->transform()->position());
}

void FireUltimate::LateThrow() {
    if (!owner || owner->isStunned()) return;
    // A hero no longer in the throw state pays nothing, and the zeroed delay lets the next
    // FixedUpdate end the cast.
    if (owner->GetState() != int(Character::CharacterState::SpellID7)) {
        attackDelay = 0;
        return;
    }
    owner->CutEnergy(energyUsage_PikeThrow);
    GameObject* pike = pikePref ? Instantiate(pikePref) : nullptr;
    if (!pike) return;
    auto* bullet = pike->GetComponent<TargetedBullet>();
    if (bullet) bullet->parent = owner->gameObject();
    owner->SetSound(0, "PikeUltThrow", false, 0);
    bool right = owner->facedRight();
    pike->transform()->SetPosition(PointOr(right ? rightPoint.get() : leftPoint.get()));
    Vector2 dir{right ? 10.f : -10.f, 0};
    // A tenth of the direction is one unit to the faced side, the space the pike needs to start
    // in.
    bool wall = owner->CheckWall({dir.x / 10.f, 0, 0});
    if (bullet) bullet->damage = pikeDamage;
    AimUp(pike->transform(), dir);
    // A pike that would start inside a wall bursts at once.
    if (wall) {
        if (bullet) bullet->PushSmall();
        Destroy(pike);
    }
}

void FireUltimate::RefreshSpell() {
    CharSpell::RefreshSpell();
    if (!ultimateIcon && charButtonHandler) ultimateIcon = charButtonHandler->image;
    // At exactly the flame cost the second sprite shows, in step with the >= in TriggerOn.
    if (ultimateIcon && owner)
        ultimateIcon->sprite = owner->energy() < enegryUsage_FireUltimate ? firstUltimate : secondUltimate;
}

void FireUltimate::FixedUpdate() {
    // Keeps falling below zero between casts, so readiness is a test of sign, not of equality.
    attackDelay -= Time::deltaTime();
    if (attackDelay <= 0 && triggered && owner) owner->ExitSpell(this);
}

void FireUltimate::TriggerOff() {
    if (StopSpell(triggered, attackDelay)) owner->fullWalkFreezeTime = 0;
    CharSpell::TriggerOff();
}

void FireUltimate::BreakAll() {
    TriggerOff();
    if (owner) owner->BreakSound(0);
}
