/*
 * Shows one achievement at a time and puts the popup away again after kShowSeconds. An unlock
 * reaches it through AchievementManager::announce, which the initializer at the end of the file
 * points at ShowAchievement; that forwards to the instance Awake stored in uiAchievemnts, or drops
 * the unlock if there is none. Show then fills the shown fields and widgets, plays an animation
 * and schedules Hide by name.
 */
#include "ui/UIAchievements.h"

#include <vector>

#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/achievements/AchievementManager.h"
#include "services/language/DrommSystem.h"

REGISTER_COMPONENT(UIAchievements);

void UIAchievements::Reflect(Fields<UIAchievements>& f) {
    f("achPanel", &UIAchievements::achPanel);
    f("animator", &UIAchievements::animator);
    f("achievementPanel", &UIAchievements::achievementPanel);
    f("inGame", &UIAchievements::inGame);
    f("titleText", &UIAchievements::titleText);
    f("descriptionText", &UIAchievements::descriptionText);
    f("iconImage", &UIAchievements::iconImage);
    f.Method("Hide", &UIAchievements::Hide);
}

void UIAchievements::Awake() { uiAchievemnts = this; }

void UIAchievements::ShowAchievement(const Achievement& achievement) {
    if (UIAchievements* popup = uiAchievemnts.get()) popup->Show(achievement);
}

void UIAchievements::Show(const Achievement& achievement) {
    // A Hide still pending from an earlier unlock must go first. With one unlock at 0 s and
    // another at 3 s, the old call would close the second popup after only 2 s.
    CancelInvoke();
    if (achPanel) achPanel->SetActive(true);
    std::vector<std::string> titles(achievement.Translastes.begin(), achievement.Translastes.end());
    std::vector<std::string> descriptions(achievement.TranslastesDesc.begin(),
                                          achievement.TranslastesDesc.end());
    shownLink = achievement.link;
    shownTitle = DrommSystem::GetTranslate(titles, achievement.rus, achievement.eng);
    shownDescription = DrommSystem::GetTranslate(descriptions, achievement.rus_desc, achievement.eng_desc);
    Log::Info(shownTitle + " lol " + shownDescription);
    if (titleText) titleText->text = shownTitle;
    if (descriptionText) descriptionText->text = shownDescription;
    if (iconImage) iconImage->sprite = achievement.icon.Sprite();
    // fillRow is empty until someone sets it, and calling an empty std::function throws. The
    // progress is scaled from percent to a fraction, so 50 becomes 0.5.
    if (fillRow)
        fillRow(achievementPanel.get(), achievement.icon, shownTitle, shownDescription,
                achievement.progress() * 0.01f);
    shownState = inGame ? "ThrowAchievement" : "RiseAchievement";
    if (animator) animator->Play(shownState);
    Invoke("Hide", kShowSeconds);
}

void UIAchievements::Hide() {
    if (achPanel) achPanel->SetActive(false);
}

namespace {
[[maybe_unused]] const bool announceInstalled = [] {
    AchievementManager::announce = &UIAchievements::ShowAchievement;
    return true;
}();
}  // namespace
