/*
 * Spawning, removal and movement helpers for the legacy shots and the hero. SpawnEffect copies a
 * named entry of EffectManager and leaves its lifetime to the caller, while PushEffect copies a
 * template and destroys it after a second.
 */
#include "legacy/Effects.h"

#include "platform/core/Engine.h"
#include "services/common/EffectManager.h"

namespace legacy {

GameObject* SpawnEffect(const std::string& name, Vector3 position, Quaternion rotation) {
    if (!EffectManager::manager) return nullptr;
    for (const auto& e : EffectManager::manager->effects)
        if (e.name == name) {
            // The first entry with a matching name decides, even when it has no object.
            if (!e.obj) return nullptr;
            GameObject* copy = Instantiate(e.obj.get(), position, rotation);
            if (copy) copy->SetActive(true);  // the registry keeps its originals switched off
            return copy;
        }
    return nullptr;
}

void PushEffect(const Template& effect, Vector3 position, float scale) {
    if (!effect) return;
    GameObject* copy = Instantiate(effect, position);
    if (!copy) return;
    copy->transform()->SetLocalScale(copy->transform()->localScale() * scale);
    Destroy(copy, 1);
}

void Remove(GameObject* object) {
    // Null or an object already gone is ignored, so callers need not check.
    if (object && object->IsAlive()) Destroy(object);
}

bool IsSolidTag(const GameObject& object) {
    return object.CompareTag("Ground") || object.CompareTag("Monster") ||
           object.CompareTag("SceneSourceboss");
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    Vector3 d = target - current;
    float dist = d.magnitude();
    // Returning the target prevents overshoot, and the zero test guards the division when maxDelta
    // is negative. From 0 to 10 with maxDelta 3 the result is 3.
    if (dist <= maxDelta || dist == 0) return target;
    return current + d / dist * maxDelta;
}

}  // namespace legacy
