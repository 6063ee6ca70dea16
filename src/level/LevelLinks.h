#pragma once
#include <functional>
#include <vector>

#include "platform/base/Vector.h"

class GameObject;

// Where the hero's life reaches level parts that are built in other folders (enemies, bosses, statistics,
// fades, the skip prompt). Each owner installs its link when it wakes; a link nobody installed does nothing,
// or answers neutrally. Tests may stand in for a link by setting its function, which goes before the owner's;
// the static operations are what the hero, the world and the screens call.
struct LevelLinks {
    // Tests stand in for the live enemies and their hits; unset, the enemy registry answers.
    static inline std::function<std::vector<GameObject*>()> liveEnemies;
    static inline std::function<void(GameObject* enemy, int count)> damageEnemy;
    // The sword fight's hit count back to 0.
    static inline std::function<void()> resetSwordHits;
    // The full-screen black fade and the skip prompt; tests stand in for them, unset the screens answer.
    static inline std::function<void(float speed)> showShadow;
    static inline std::function<void(float speed, float delay)> hideShadow;
    static inline std::function<void(std::function<void()> callback, bool showShadows)> skipWith;
    static inline std::function<void()> skipBreak;
    // The level exit's statistics screen.
    static inline std::function<void()> triggerNextLevel;
    // What the statistics screen's Next runs: the level exit installs its leaving when it wakes.
    static inline std::function<void()> nextLevelStart;

    static void HoldEnemies(bool hold);
    static void CleanEnemyZones();
    static std::vector<GameObject*> LiveEnemies();
    static void DamageEnemy(GameObject* enemy, int count);
    // The boss arena: a fight is running; end it without its end event.
    static bool BossFightRunning();
    static void RestartBossRoom();
    static void ResetSwordHits();
    static int LevelID();
    static void ShowShadow(float speed);
    static void HideShadow(float speed, float delay);
    static void SkipWith(std::function<void()> callback, bool showShadows);
    static void SkipBreak();
    static void TriggerNextLevel();
    // Every stand-in back to nothing (tests); the owners' links stay.
    static void Clear();

    // What the owners install: the enemies, the boss arena, the fade and the skip prompt; null until then.
    struct Owners {
        void (*holdEnemies)(bool hold);
        void (*cleanEnemyZones)();
        std::vector<GameObject*> (*liveEnemies)();
        void (*damageEnemy)(GameObject* enemy, int count);
        bool (*bossFightRunning)();
        void (*restartBossRoom)();
        void (*showShadow)(float speed);
        void (*hideShadow)(float speed, float delay);
        void (*skipWith)(std::function<void()> callback, bool showShadows);
        void (*skipBreak)();
    };
    static inline Owners owners;
};
