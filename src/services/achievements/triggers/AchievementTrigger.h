#pragma once
#include <string>

#include "platform/core/Behaviour.h"

class Collider2D;
class GameObject;

// What the small achievement scripts share: the hero tests of their contacts and the one report they make.
class AchievementTrigger : public Behaviour {
public:
    // The hero's body is its capsule; feet and weapons are other shapes and do not count.
    static bool IsHeroBody(const Collider2D* other);
    static bool IsHero(const Collider2D* other);
    static void Report(const std::string& link, const std::string& condition);
    // The level's difficulty: 0 easy, 1 hard, -1 when no choice exists.
    static int Difficulty();

    // The hero's side installs these when the game starts.
    static inline bool (*isHeroObject)(const GameObject* object) = nullptr;
    static inline int (*chosenDifficulty)() = nullptr;
};
