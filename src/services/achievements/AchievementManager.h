#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/ReflectDecl.h"

struct Achievement;

// Counts achievement progress in the preference store and unlocks an achievement once every count is met.
class AchievementManager : public Behaviour {
public:
    // The pop-up that announces a completed achievement; the achievements screen installs it.
    static inline void (*announce)(const Achievement& achievement) = nullptr;
    static inline Ref<AchievementManager> manager;

    static void SetData(const std::string& link, const std::string& condition, int value);
    static void SetStrongData(const std::string& link, const std::string& condition, int value);
    static bool IsUnlocked(const std::string& link);
    static int CheckCondition(const std::string& link, const std::string& condition);
    static void CheckUnlock(Achievement& achievement, bool showAchievement);

    void OnEnable() override;

    static void Reflect(Fields<AchievementManager>& f);

private:
    static void Change(const std::string& link, const std::string& condition, int value, bool add);
};
