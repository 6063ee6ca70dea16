#pragma once
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Object.h"
#include "platform/Reflect.h"
#include "services/Achievement.h"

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
