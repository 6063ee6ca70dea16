#pragma once
#include <vector>

#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// A breakable prop with integer health, found by the hero's strikes through its registry.
class Destructable : public Behaviour {
public:
    int health = 1;

    // Props in joining order; entries whose object is gone are skipped.
    static inline std::vector<Ref<Destructable>> descructables;

    static std::vector<Destructable*> GetAtPoint(Vector2 point, float distance);
    static void TakeDamageSplash(int damage, Vector2 point, float range);
    void DamageObject(int count);
    void DamageObject(int count, Vector2 hitPoint);

    static void Reflect(Fields<Destructable>& f);

protected:
    void Awake() override;
};
