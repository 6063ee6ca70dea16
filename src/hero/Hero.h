#pragma once
#include <string>

#include "hero/CharChoice.h"
#include "platform/base/Vector.h"

class Character;
class Collider2D;
class GameObject;
class Transform;

// What the rest of gameplay asks of the hero, without the weight of his whole class: world objects, enemies
// and screens reach him through here and rebuild only when this list changes. Every call takes the hero it
// acts on; those reading a value answer a neutral one (0, false, null) for no hero.
namespace Hero {
// The hero the player drives now, or nullptr between scenes.
Character* Active();
// The hero this collider or object belongs to, or nullptr.
Character* Of(const Collider2D* other);
Character* Of(const GameObject* object);

GameObject* ObjectOf(const Character* hero);
Transform* TransformOf(const Character* hero);
Vector3 Position(const Character* hero);
Vector2 Velocity(const Character* hero);
// Which of the heroes he is.
CharChoice::Char Kind(const Character* hero);
// Where the cameras start from: the level's temporary camera while one is set, else his own start.
Vector2 CameraPos(const Character* hero);
Vector2 StartPos(const Character* hero);
bool HasTempCamera(const Character* hero);

bool IsDead(const Character* hero);
bool IsLocked(const Character* hero);
// Sets the lock flag alone; LockPlayer also stops him and hides the controls.
void SetLocked(Character* hero, bool locked);
void LockPlayer(Character* hero, bool lockIt);
void HidePlayer(Character* hero, bool hideIt);
void ToggleLock(Character* hero);
void ToggleHide(Character* hero);
bool FacedRight(const Character* hero);
void Flip(Character* hero, bool flip);
// As last found by his ground check.
bool IsGrounded(const Character* hero);
bool IsMoving(const Character* hero);
// A spell of his is under way (it may hold his feet).
bool IsCasting(const Character* hero);
void SetAnimation(Character* hero, const std::string& name);

int Health(const Character* hero);
int Energy(const Character* hero);
int Coins(const Character* hero);
void CutHealth(Character* hero, int amount, bool blink);
void SetHealth(Character* hero, int value);
void CutEnergy(Character* hero, int amount);
void SetEnergy(Character* hero, int value);
void SetCoins(Character* hero, int value);
void AddCoins(Character* hero, int count);
void SetStun(Character* hero, float time);
void SetStunWithPush(Character* hero, float time, Vector2 dir, float force);
void SetSlow(Character* hero, float time);
void SetSmooth(Character* hero, float time, float rate);
void SetImmortality(Character* hero, float time);
// Layer 0 is his voice, layer 1 his effects.
void SetSound(Character* hero, int layer, const std::string& name, bool breakOther, float time);

void CatchCheckPoint(Character* hero, Vector2 checkpoint);
// Back to the last safe point.
void Restart(Character* hero);
// Destroys an object unless it is already gone, as projectiles hand theirs over.
void DeleteObject(GameObject* object);
}  // namespace Hero
