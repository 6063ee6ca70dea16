#pragma once
#include <string>
#include <vector>

#include "platform/core/ReflectDecl.h"

// A named enemy sound: one clip, or a random pick among variants.
struct EnemySound {
    std::string name;
    std::string clip;
    bool playAround = false;  // through the level's sound manager at the hero
    std::vector<std::string> randoms;

    // The last variant is never drawn: the pick is in [0, count - 1).
    std::string GetClip() const;

    static void Reflect(Fields<EnemySound>& f);
};
