/*
 * Supplies the steps from which a guard spell is put together. RaiseGuard pays and starts both
 * timers, and PoseGuard then sets the stance. CountDown has to run on every fixed step ahead of
 * ExitWhenSpent, which acts on the lowered shieldDelay. LowerGuard ends the guard but leaves
 * cooldownDelay running, so a guard broken early is not ready any sooner.
 */
#include "hero/spells/GuardSpell.h"

#include <cmath>
#include <string>

#include "enemies/Enemy.h"
#include "hero/Character.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"

void GuardSpell::Reflect(Fields<GuardSpell>& f) {
    f.Base<CharSpell>();
    f("shieldTime", &GuardSpell::shieldTime);
    f.State("shieldDelay", &GuardSpell::shieldDelay);
    f("cooldownShield", &GuardSpell::cooldownShield);
    f.State("cooldownDelay", &GuardSpell::cooldownDelay);
    f("rightPoint", &GuardSpell::rightPoint);
    f("leftPoint", &GuardSpell::leftPoint);
    f.State("triggered", &GuardSpell::triggered);
}

Vector2 GuardSpell::GuardOffset() const {
    Vector2 f = Facing();
    return {(f.x + 0) * 0.5f, (f.y + 1) * 0.5f};
}

namespace {
float Distance2D(Vector3 a, Vector2 b) { return Vector2{a.x - b.x, a.y - b.y}.magnitude(); }
}  // namespace

void GuardSpell::DamageCircle(Vector3 point, float radius, int damage) {
    // Loops over a copy, because a hit that changes allEnemies would otherwise break the
    // iteration.
    for (const Ref<Enemy>& e : std::vector<Ref<Enemy>>(Enemy::allEnemies))
        if (e && !e->isDead && Distance2D(e->transform()->position(), {point.x, point.y}) <= radius)
            e->TakeDamage(damage);
}

// With the hero at (0, 0) and an offset of (0.5, 0.5), the circles sit at (0.5, 0.5), (1, 1) and
// (1.5, 1.5). Their centres are about 0.71 apart, less than two radii, so an enemy at (0.75, 0.75)
// is hit twice.
void GuardSpell::DamageTicks(int damage) {
    Vector2 h = HeroPosition(), d = GuardOffset();
    for (int i = 1; i <= 3; ++i) DamageCircle({h.x + d.x * float(i), h.y + d.y * float(i), 0}, 0.5f, damage);
}

void GuardSpell::StunShieldReactive() {
    Vector2 h = HeroPosition(), d = GuardOffset();
    Vector2 point{h.x + d.x, h.y + d.y};
    for (const Ref<Enemy>& e : std::vector<Ref<Enemy>>(Enemy::allEnemies))
        if (e && !e->isDead && e->OnShieldReaction() && Distance2D(e->transform()->position(), point) <= 1)
            e->TakeInstaStun(2);
}

// The added half makes the count round up: 3.2 becomes 3.7 and shows 4, and 0.2 shows 1. SetActive
// is called only when the visibility changes.
void GuardSpell::ShowCooldown() {
    // Whole seconds, halves away from zero.
    std::string text = std::to_string(long(std::lround(double(cooldownDelay + 0.5f))));
    bool show = cooldownDelay > 0.1f;
    if (UICooldown) {
        UICooldown->text = text;
        if (UICooldown->gameObject()->activeSelf() != show) UICooldown->gameObject()->SetActive(show);
    }
    if (!charButtonHandler) return;
    if (charButtonHandler->cooldownText) charButtonHandler->cooldownText->text = text;
    if (Image* image = charButtonHandler->cooldownImage.get();
        image && image->gameObject()->activeSelf() != show)
        image->gameObject()->SetActive(show);
}

void GuardSpell::HideCooldown() {
    if (UICooldown && UICooldown->gameObject()->activeSelf()) UICooldown->gameObject()->SetActive(false);
    if (!charButtonHandler) return;
    if (Image* image = charButtonHandler->cooldownImage.get(); image && image->gameObject()->activeSelf())
        image->gameObject()->SetActive(false);
}

bool GuardSpell::RaiseGuard() {
    // Every condition is tested before anything is spent, so a refusal leaves energy and timers as
    // they were.
    if (triggered || shieldDelay > 0 || cooldownDelay > 0 || !owner || owner->energy() < energyUsage)
        return false;
    owner->CallBackSpell(this);
    owner->CutEnergy(energyUsage);
    triggered = true;
    shieldDelay = shieldTime;
    cooldownDelay = cooldownShield;
    return true;
}

// Uses owner unchecked, so call it only after RaiseGuard has returned true.
void GuardSpell::PoseGuard(const std::string& airAnimation) {
    if (owner->grounded()) {
        owner->SetState(Character::CharacterState::SpellID1);
        owner->SetAnimation("Guard Earch");
    } else {
        owner->SetState(Character::CharacterState::SpellID2);
        owner->SetAnimation(airAnimation);
    }
}

void GuardSpell::CountDown(float dt) {
    shieldDelay -= dt;
    cooldownDelay -= dt;
}

// The caller owns damageDelay. It also runs down while the guard is lowered, so after a long
// enough rest the first burn comes on the first step of a new guard.
void GuardSpell::Burn(float& damageDelay, float damageTime, int damage, float dt) {
    damageDelay -= dt;
    if (damageDelay <= 0 && triggered) {
        DamageTicks(damage);
        damageDelay = damageTime;
    }
}

void GuardSpell::ExitWhenSpent() {
    if (shieldDelay <= 0 && triggered && owner) owner->ExitSpell(this);
}

void GuardSpell::LowerGuard(GameObject* shield, bool idleAnimation) {
    StopSpell(triggered, shieldDelay, idleAnimation);
    if (shield) shield->SetActive(false);
    CharSpell::TriggerOff();
}
