#pragma once
#include <array>
#include <functional>

class GameObject;

// Where the enemy base and the level statistics plug into the world. The enemy base sets the enemy
// and shot hooks when it starts; the statistics component sets the statistics hooks in its Awake.
// Until then nothing counts as an enemy or a shot, and the world keeps its own tally of the
// statistics (coins 0, enemies 1, items 2, secrets 3) so a level exit still banks its coins.
class WorldHooks {
public:
    static inline std::function<bool(GameObject*)> isEnemy;
    // An instant hit on an enemy (a fast prop striking it).
    static inline std::function<void(GameObject*, int)> damageEnemy;
    // Whether the object is a projectile, and who fired it (nullptr: nobody).
    static inline std::function<bool(GameObject*, GameObject*& owner)> isShot;
    // Whether the object is a kill zone; loot drops falling in come back to the hero.
    static inline std::function<bool(GameObject*)> isKillZone;

    static inline std::function<void(int id, int count)> addData;
    static inline std::function<void()> saveData;
    static inline std::function<int(int id)> getData;
    static inline std::function<void(int coins)> addMonsterCoins;

    static inline std::array<int, 4> tally{};
    static inline int monsterCoins = 0;

    static bool IsEnemy(GameObject* o) { return o && isEnemy && isEnemy(o); }
    static bool IsShot(GameObject* o, GameObject*& owner);
    static bool IsKillZone(GameObject* o) { return o && isKillZone && isKillZone(o); }
    static void AddData(int id, int count);
    static void SaveData();
    static int GetData(int id);
    static void AddMonsterCoins(int coins);
    static void ResetTally();
    // Adds without wrapping: counts of coins and items stop at the largest int.
    static int SaturatingAdd(int a, int b);
};
