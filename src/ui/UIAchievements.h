#pragma once
#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/ReflectDecl.h"
#include "services/achievements/Achievement.h"

class Animator;
class GameObject;
class Image;
class Text;

// The unlock popup: shows an achievement's icon, title and description for 5 s; a newer unlock replaces it.
class UIAchievements : public Behaviour {
public:
    Ref<GameObject> achPanel;
    Ref<Animator> animator;
    Ref<GameObject> achievementPanel;  // the shared achievement row
    bool inGame = false;
    // The popup's own widgets, filled from the achievement it shows.
    Ref<Text> titleText;
    Ref<Text> descriptionText;
    Ref<Image> iconImage;

    static inline Ref<UIAchievements> uiAchievemnts;

    // Fills the achievement row (icon, title, description, progress 0..1). The interface's row display sets
    // it; until then the popup keeps what it shows in the fields below.
    static inline std::function<void(GameObject* row, const AchievementIcon& icon, const std::string& title,
                                     const std::string& description, float progress)>
        fillRow;

    // What the popup shows now, for the row display and for checks.
    std::string shownLink;
    std::string shownTitle;
    std::string shownDescription;
    std::string shownState;  // the animation state played

    static constexpr float kShowSeconds = 5;

    static void ShowAchievement(const Achievement& achievement);
    void Awake() override;
    void Hide();

    static void Reflect(Fields<UIAchievements>& f);

private:
    void Show(const Achievement& achievement);
};
