#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

class UIAchievementPanel;

// The menu's achievements page: slot i shows achievement i of the list, refilled each time it opens.
class UIMenuAchievements : public Behaviour {
public:
    std::vector<Ref<UIAchievementPanel>> achievementPanels;

    void Refill();

    static void Reflect(Fields<UIMenuAchievements>& f);

protected:
    void OnEnable() override;
};
