#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// Marks an enemy or a coin for the packed level state, by a link made from its start point.
class SmartPackerHandler : public Behaviour {
public:
    std::string uniqLink;
    bool isEnemy = false;
    // An enemy hands over its health; a coin has none.
    std::function<int()> health;
    std::function<void(int)> setHealth;

    void Begin(bool enemy, Vector2 overridePoint);

    // The link of a point: each coordinate rounded to two decimals, joined as "x;y", hashed to 32 bits.
    static std::string LinkOf(Vector2 point);
    static uint32_t StableHash(const std::string& text);

    static void Reflect(Fields<SmartPackerHandler>& f);
};
