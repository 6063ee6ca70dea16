#pragma once
#include <string>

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

bool IsDead(const Character* hero);
bool IsLocked(const Character* hero);
// Sets the lock flag alone; LockPlayer also stops him and hides the controls.
void SetLocked(Character* hero, bool locked);
void LockPlayer(Character* hero, bool lockIt);
void HidePlayer(Character* hero, bool hideIt);
bool FacedRight(const Character* hero);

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
void SetSlow(Character* hero, float time);
void SetSmooth(Character* hero, float time, float rate);
void SetImmortality(Character* hero, float time);
// Layer 0 is his voice, layer 1 his effects.
void SetSound(Character* hero, int layer, const std::string& name, bool breakOther, float time);
}  // namespace Hero
