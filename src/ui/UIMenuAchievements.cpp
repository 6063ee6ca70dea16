/*
 * Fills the achievement panels whenever the page is enabled, matching panel and achievement by the
 * same index. A slot whose achievement is absent or belongs to another platform loses its panel
 * for good: the object is destroyed and its reference cleared, so later refills skip it.
 */
#include "ui/UIMenuAchievements.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/storage/Prefs.h"
#include "services/achievements/AchievementsBase.h"
#include "services/language/DrommSystem.h"
#include "ui/UIAchievementPanel.h"

void UIMenuAchievements::OnEnable() { Refill(); }

void UIMenuAchievements::Refill() {
    for (int i = 0; i < int(achievementPanels.size()); ++i) {
        UIAchievementPanel* panel = achievementPanels[i].get();
        if (!panel) continue;
        const Achievement* a = AchievementsBase::GetAchievement(i);
        if (!a || !a->IsRightPlatform()) {
            Destroy(panel->gameObject());
            achievementPanels[i] = nullptr;
            continue;
        }
        std::string icon = a->unlocked ? a->icon.Sprite() : a->dis_icon.Sprite();
        std::vector<std::string> titles(a->Translastes.begin(), a->Translastes.end());
        std::vector<std::string> descs(a->TranslastesDesc.begin(), a->TranslastesDesc.end());
        std::string title = DrommSystem::GetTranslate(titles, a->rus, a->eng);
        std::string desc = DrommSystem::GetTranslate(descs, a->rus_desc, a->eng_desc);
        std::string progress;
        for (const auto& c : a->conditions) {
            // A condition met by a single step gets no counter.
            if (c.value <= 1) continue;
            // The clamp keeps the display within the goal: a stored 14 for a goal of 10 shows as
            // [10/10].
            int n = std::clamp(Prefs::GetInt(Achievement::CounterKey(a->link, c.condition)), 0, c.value);
            progress += "<size='24'>[" + std::to_string(n) + "/" + std::to_string(c.value) + "]   </size>";
        }
        // The line break stays even without counters, so descriptions start below the counter
        // line. The factor turns a progress of 50 into 0.5.
        panel->SetData(icon, title, progress + "\n" + desc, a->progress() * 0.01f);
    }
}

void UIMenuAchievements::Reflect(Fields<UIMenuAchievements>& f) {
    f("achievementPanels", &UIMenuAchievements::achievementPanels);
    f.Method("Refill", &UIMenuAchievements::Refill);
}
REGISTER_COMPONENT(UIMenuAchievements);
