#pragma once
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"

// What the older actors share: effect copies, shooter look-ups and removal of objects that may be gone.
namespace legacy {

// A live copy of a named effect of the scene's effect registry at a point, or nullptr when the registry
// has no such effect (the registry's stand-in for an unknown name would pile up empty objects).
GameObject* SpawnEffect(const std::string& name, Vector3 position, Quaternion rotation = {});

// A copy of a hit-effect template at a point, scaled by `scale`, removed after a second.
void PushEffect(const Template& effect, Vector3 position, float scale);

// Removes an object unless it is already gone.
void Remove(GameObject* object);
inline void Remove(const Ref<GameObject>& object) { Remove(object.get()); }

// Whether the object is tagged as something a legacy shot stops on.
bool IsSolidTag(const GameObject& object);

// Moves toward a point, never past it.
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta);

}  // namespace legacy
