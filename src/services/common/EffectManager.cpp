/*
 * Looks up effect objects by name in the list of the manager that last ran Start. Until a Start
 * has run, lookups get an empty object.
 */
#include "services/common/EffectManager.h"

#include "platform/core/Reflect.h"

Ref<EffectManager> EffectManager::manager;

void EffectManager::EffectConstructor::Reflect(Fields<EffectConstructor>& f) {
    f("name", &EffectConstructor::name);
    f("obj", &EffectConstructor::obj);
}

void EffectManager::Reflect(Fields<EffectManager>& f) { f("effects", &EffectManager::effects); }
REGISTER_COMPONENT(EffectManager);

void EffectManager::Start() { manager = this; }

GameObject* EffectManager::GetEffect(const std::string& name) {
    if (manager)
        for (const auto& e : manager->effects)
            if (e.name == name) {
                // The first entry with the name decides: if its object is gone, later duplicates
                // are not tried.
                if (e.obj) return e.obj.get();
                break;
            }
    return GameObject::Create();
}
