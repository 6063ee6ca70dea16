/*
 * Changes the hero's health, energy and coins, and applies conditions such as stun, silence, slow
 * and immortality. CutHealth and SetHealth both lead to ZeroHealth when nothing is left, and from
 * then on isDead blocks health and energy changes until a restart clears it. The conditions are
 * mostly stored as times and rates that other methods test; stun and silence also break running
 * spells.
 */
#include <algorithm>
#include <limits>

#include "hero/Character.h"
#include "hero/ColorBlink.h"
#include "level/LevelLinks.h"
#include "level/LevelSignals.h"
#include "platform/physics/Rigidbody2D.h"
#include "services/input/UIInputManager.h"

void Character::CutHealth(int amount, bool blink) {
    if (lockPlayer || isDead) return;
    // Kill zones and scripted damage pass blink false and so go through immortality.
    if (blink && (immortalTime > 0 || damageTime > 0)) return;
    health(_health - amount);
    // Hits that come within half a second of the last sound still do their damage, but silently.
    if (damageSoundDelay <= 0) {
        SetSound(1, "Damage", false, 0);
        damageSoundDelay = 0.5f;
    }
    // Stored before ZeroHealth, which compares it with 100 to decide whether the revive on the
    // spot is offered.
    lastDamageAmount = amount;
    sinceLastDamage = 0;
    Vector3 p = transform()->position();
    LevelSignals::heroDamageNumber(std::min(amount, 100), Vector2{p.x, p.y + 1.8f});
    if (_health <= 0) {
        ZeroHealth();
        return;
    }
    // A negative amount heals, so the cap is needed here: at 90 health, an amount of -30 gives
    // 120, which becomes 100.
    if (_health > 100) health(100);
    if (blink && blinks) blinks->BlinkLikeDamage();
}

void Character::SetHealth(int value) {
    if (isDead) return;
    health(value);
    if (_health <= 0)
        ZeroHealth();
    else if (_health > 100)
        health(100);
}

void Character::CutEnergy(int amount) {
    if (lockPlayer || isDead) return;
    energy(_energy - amount);
    if (_energy < 0) energy(0);
    if (_energy > 100) energy(100);
}

void Character::SetEnergy(int value) {
    if (isDead) return;
    energy(value);
    if (_energy < 0) energy(0);
    if (_energy > 100) energy(100);
}

void Character::AddCoins(int count) {
    // Saturates: a huge gift or loss never wraps the count.
    long long sum = (long long)_coins + count;
    // For example, 2147483600 plus 100 stops at 2147483647, and 50 minus 80 stops at 0.
    coins(int(std::clamp<long long>(sum, 0, std::numeric_limits<int>::max())));
}

void Character::SetCoins(int value) {
    coins(value);
    if (_coins < 0) coins(0);
}

// A locked hero loses no coins here, while AddCoins and SetCoins still work during a lock.
void Character::CutCoins(int amount) {
    if (lockPlayer) return;
    coins(_coins - amount);
    if (_coins < 0) coins(0);
}

void Character::SetStun(float time) {
    if (lockPlayer || isDead || immortalTime > 0) return;
    // A running stun is neither extended nor restarted by a new one.
    if (time > 0 && stunTime > 0) return;
    stunTime = time < 0 ? 0 : time;
    // Spells end first: their ends put the hero back to Idle, and the stunned pose must win.
    BreakSpells();
    if (blinks) blinks->BlinkLikeImmortal();
    state(int(CharacterState::Death));
    if (physics) physics->SetVelocity({0, 0});
}

// Unlike SetStun, this also works on a locked hero, and it leaves the velocity alone so that the
// push can carry him.
void Character::SetStunWithPush(float time, Vector2 dir, float force) {
    if (isDead || immortalTime > 0) return;
    if (time > 0 && stunTime > 0) return;
    if (time < 0) {
        stunTime = 0;
    } else {
        stunTime = time;
        if (physics) physics->AddForce({dir.x * force, dir.y * force}, ForceMode2D::Force);
    }
    BreakSpells();
    if (blinks) blinks->BlinkLikeImmortal();
    state(int(CharacterState::Death));
}

void Character::SetSilence(float time) {
    silenceTime = time;
    BreakSpells();
}

// Not a strength: RunSide tests only whether slowRate is above zero, and then halves the speed.
void Character::SetSlow(float time) { slowRate = time; }

void Character::SetSmooth(float time, float rate) {
    timeSmooth = time;
    smoothRate = rate;
}

void Character::SetImmortality(float time) {
    if (isDead) return;
    immortalTime = time;
}

void Character::SetFullFreezeTime(float time) { fullWalkFreezeTime = time; }

// While the lock holds, CutHealth, CutEnergy, CutCoins and SetStun return without effect. A dead
// hero is not put into Idle, so his death state stays.
void Character::LockPlayer(bool lockIt) {
    lockPlayer = lockIt;
    if (lockIt) {
        UIInputManager::FlushInputs();
        SetVelocityX(0);
        LevelLinks::HoldEnemies(true);
        if (!isDead) state(int(CharacterState::Idle));
    } else {
        LevelLinks::HoldEnemies(false);
    }
}

void Character::ToggleLock() { LockPlayer(!lockPlayer); }

void Character::HidePlayer(bool hideIt) {
    if (graphics) graphics->SetActive(!hideIt);
}

void Character::ToggleHide() {
    if (!graphics) return;
    // Goes by whether the sprite is really active, parents included, and not by the last
    // HidePlayer call.
    bool shown = sprite && sprite->gameObject()->activeInHierarchy();
    graphics->SetActive(!shown);
}

void Character::Flip(bool flip) {
    if (sprite) sprite->flipX = flip;
}
