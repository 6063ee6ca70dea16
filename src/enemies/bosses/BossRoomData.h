#pragma once
#include <string>
#include <vector>

#include "platform/core/ReflectDecl.h"

// A boss portrait and name shown from a health percentage down.
struct BossRoomFace {
    int health = 100;
    std::string face;  // sprite name
    std::string bossName_rus;
    std::string bossName_eng;
    std::vector<std::string> translates;  // the name in the translation slots; without them it is two-way

    static void Reflect(Fields<BossRoomFace>& f);
};

// What the boss panel shows of a boss arena's boss: its faces in order of falling threshold.
struct BossRoomData {
    std::string name;
    std::vector<BossRoomFace> bossFace;

    static void Reflect(Fields<BossRoomData>& f);
};
