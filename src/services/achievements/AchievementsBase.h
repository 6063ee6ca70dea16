#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Reflect.h"
#include "services/achievements/Achievement.h"

// The scene's achievement list. A scene may hold the entries itself; an empty list is filled from
// `listFile` in the content folder, so every scene shares one list.
class AchievementsBase : public Behaviour {
public:
    std::vector<Achievement> achievementBase;
    std::string listFile = "achievements.json";

    static inline Ref<AchievementsBase> aBase;

    static Achievement* GetAchievement(const std::string& link);
    static Achievement* GetAchievement(int ID);
    static void CleanAll();

    // Reads a list file ({"achievementBase": [...]}); logs and gives an empty list when it cannot.
    static std::vector<Achievement> ReadList(const std::string& contentFile);

    void Awake() override;
    void OnEnable() override;

    static void Reflect(Fields<AchievementsBase>& f);
};
