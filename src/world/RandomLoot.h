/*
 * Declares the drop table and its single entry point, OnDestroyInvoke, which leads to the private
 * Roll.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"

// A breakable prop's drop table: one random object when the prop breaks.
class RandomLoot : public Behaviour {
public:
    struct RandomLootData {
        std::string title;
        // On a 0..100 scale; entries are tested separately against the roll, so the chances need
        // not add up to 100.
        float chance = 0;
        Template item;
        Vector3 offset;
        static void Reflect(Fields<RandomLootData>& f);
    };

    std::vector<RandomLootData> loot;
    int calls = 0;

    void OnDestroyInvoke();

    static void Reflect(Fields<RandomLoot>& f);

protected:
    void Start() override;

private:
    void Roll();
};
