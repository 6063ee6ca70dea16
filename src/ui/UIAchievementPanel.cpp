/*
 * Fills one achievement row with its icon, texts and progress bar. The first panel to wake
 * installs a shared callback in UIAchievements, through which rows can be filled without that
 * class knowing this component. The callback finds the panel on the given row and passes the data
 * to SetData.
 */
#include "ui/UIAchievementPanel.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/UIAchievements.h"

void UIAchievementPanel::Awake() {
    if (UIAchievements::fillRow) return;
    // Captures nothing, so it does not depend on the panel that installed it. A null row or one
    // without this component is ignored.
    UIAchievements::fillRow = [](GameObject* row, const AchievementIcon& i, const std::string& title,
                                 const std::string& description, float progress) {
        if (auto* panel = row ? row->GetComponent<UIAchievementPanel>() : nullptr)
            panel->SetData(i.Sprite(), title, description, progress);
    };
}

void UIAchievementPanel::SetData(const std::string& iconSprite, const std::string& headerText,
                                 const std::string& descText) {
    // Without a progress value the bar is drawn empty.
    SetData(iconSprite, headerText, descText, 0);
}

void UIAchievementPanel::SetData(const std::string& iconSprite, const std::string& headerText,
                                 const std::string& descText, float progress) {
    // Progress goes to the bar unchanged, with no clamping here.
    if (loadBar) loadBar->fillAmount = progress;
    if (icon) icon->sprite = iconSprite;
    if (header) header->text = headerText;
    if (desc) desc->text = descText;
}

void UIAchievementPanel::Reflect(Fields<UIAchievementPanel>& f) {
    f("icon", &UIAchievementPanel::icon);
    f("header", &UIAchievementPanel::header);
    f("desc", &UIAchievementPanel::desc);
    f("loadBar", &UIAchievementPanel::loadBar);
}
REGISTER_COMPONENT(UIAchievementPanel);
