#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// The scene's effect originals by name; callers make their own copy of what it returns.
class EffectManager : public Behaviour {
public:
    struct EffectConstructor {
        std::string name;
        Ref<GameObject> obj;  // an inactive original kept in the scene
        static void Reflect(Fields<EffectConstructor>& f);
    };

    std::vector<EffectConstructor> effects;

    static Ref<EffectManager> manager;

    // Never null: an unknown name (or no manager) gets a fresh empty object, so the effect shows nothing.
    static GameObject* GetEffect(const std::string& name);

    static void Reflect(Fields<EffectManager>& f);

protected:
    void Start() override;
};
