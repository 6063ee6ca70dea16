/*
 * Forwards calls to Character so that callers need only its forward declaration. Each function
 * taking a hero checks the pointer first: reads fall back to a fixed value and actions do nothing,
 * so the result of Active or Of can be passed on without a test. No state is kept here; what is
 * read or changed lives in the Character, and the active hero is looked up anew on each call to
 * Active.
 */
#include "hero/Hero.h"

#include "hero/Character.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"

namespace Hero {
Character* Active() { return Character::activeCharacter.get(); }
// Goes through the collider's own object, so a collider on a child object without a Character
// gives nullptr.
Character* Of(const Collider2D* other) { return other ? Of(other->gameObject()) : nullptr; }
Character* Of(const GameObject* object) { return object ? object->GetComponent<Character>() : nullptr; }

GameObject* ObjectOf(const Character* hero) { return hero ? hero->gameObject() : nullptr; }
Transform* TransformOf(const Character* hero) { return hero ? hero->transform() : nullptr; }
// The origin stands for no hero, so a caller that must tell it from a hero standing at (0, 0, 0)
// has to test the pointer itself.
Vector3 Position(const Character* hero) { return hero ? hero->transform()->position() : Vector3{}; }
Vector2 Velocity(const Character* hero) { return hero ? hero->velocity() : Vector2{}; }
// No hero reads as TALVEK, which is also a real kind; check the pointer before choosing anything
// by this result.
CharChoice::Char Kind(const Character* hero) { return hero ? hero->characterInfo : CharChoice::Char::TALVEK; }
Vector2 CameraPos(const Character* hero) { return hero ? hero->cameraPos() : Vector2{}; }
Vector2 StartPos(const Character* hero) { return hero ? hero->startPos() : Vector2{}; }
// Tells whether CameraPos can currently come from a temporary camera, which the position alone
// doesn't show.
bool HasTempCamera(const Character* hero) { return hero && hero->tempCamera; }

bool IsDead(const Character* hero) { return hero && hero->isDead; }
bool IsLocked(const Character* hero) { return hero && hero->lockPlayer; }
// Writes the field directly, so none of the work done by Character::LockPlayer runs.
void SetLocked(Character* hero, bool locked) {
    if (hero) hero->lockPlayer = locked;
}
void LockPlayer(Character* hero, bool lockIt) {
    if (hero) hero->LockPlayer(lockIt);
}
void HidePlayer(Character* hero, bool hideIt) {
    if (hero) hero->HidePlayer(hideIt);
}
void ToggleLock(Character* hero) {
    if (hero) hero->ToggleLock();
}
void ToggleHide(Character* hero) {
    if (hero) hero->ToggleHide();
}
// False means either facing left or no hero at all.
bool FacedRight(const Character* hero) { return hero && hero->facedRight(); }
void Flip(Character* hero, bool flip) {
    if (hero) hero->Flip(flip);
}
bool IsGrounded(const Character* hero) { return hero && hero->isGrounded; }
bool IsMoving(const Character* hero) { return hero && hero->isMoving(); }
// Rests on usableSpell() giving a value that tests true while a spell is in use; the spell itself
// is not handed out.
bool IsCasting(const Character* hero) { return hero && hero->usableSpell(); }
void SetAnimation(Character* hero, const std::string& name) {
    if (hero) hero->SetAnimation(name);
}

int Health(const Character* hero) { return hero ? hero->health() : 0; }
int Energy(const Character* hero) { return hero ? hero->energy() : 0; }
int Coins(const Character* hero) { return hero ? hero->coins() : 0; }
// Takes an amount to remove, while SetHealth takes the new total; the energy pair below differs in
// the same way.
void CutHealth(Character* hero, int amount, bool blink) {
    if (hero) hero->CutHealth(amount, blink);
}
void SetHealth(Character* hero, int value) {
    if (hero) hero->SetHealth(value);
}
void CutEnergy(Character* hero, int amount) {
    if (hero) hero->CutEnergy(amount);
}
void SetEnergy(Character* hero, int value) {
    if (hero) hero->SetEnergy(value);
}
void SetCoins(Character* hero, int value) {
    if (hero) hero->SetCoins(value);
}
void SetStun(Character* hero, float time) {
    if (hero) hero->SetStun(time);
}
void SetStunWithPush(Character* hero, float time, Vector2 dir, float force) {
    if (hero) hero->SetStunWithPush(time, dir, force);
}
void AddCoins(Character* hero, int count) {
    if (hero) hero->AddCoins(count);
}
void SetSlow(Character* hero, float time) {
    if (hero) hero->SetSlow(time);
}
void SetSmooth(Character* hero, float time, float rate) {
    if (hero) hero->SetSmooth(time, rate);
}
void SetImmortality(Character* hero, float time) {
    if (hero) hero->SetImmortality(time);
}
void SetSound(Character* hero, int layer, const std::string& name, bool breakOther, float time) {
    if (hero) hero->SetSound(layer, name, breakOther, time);
}

void CatchCheckPoint(Character* hero, Vector2 checkpoint) {
    if (hero) hero->CatchCheckPoint(checkpoint);
}
void Restart(Character* hero) {
    if (hero) hero->Restart();
}
// Takes an object instead of a hero and passes it on unchecked, null included, leaving the test to
// Character.
void DeleteObject(GameObject* object) { Character::DeleteObject(object); }
}  // namespace Hero
