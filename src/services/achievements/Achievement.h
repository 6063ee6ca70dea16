#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/base/Vector.h"
#include "platform/core/Reflect.h"
#include "services/achievements/AchievementCondition.h"
#include "services/achievements/AchievementPlatform.h"

// How an achievement's icon is drawn: the game has no painted art, so a shape with colours.
struct AchievementIcon {
    std::string shape = "circle";  // circle, star, shield, diamond, heart, square, triangle, ...
    Color color = Color::white();
    Color outline = Color::black();

    // A sprite name the renderer draws: the shapes it knows as they are, any other as a disc marked with
    // the shape's initial, so two icons stay told apart.
    std::string Sprite() const;

    static void Reflect(Fields<AchievementIcon>& f) {
        f("shape", &AchievementIcon::shape);
        f("color", &AchievementIcon::color);
        f("outline", &AchievementIcon::outline);
    }
};

// One entry of the achievement list. Its counters live in the preference store as "<link>_<condition>".
struct Achievement {
    std::string title;
    std::string link;
    std::string gp_link;
    AchievementIcon icon;
    AchievementIcon dis_icon;
    std::string rus;
    std::string eng;
    std::string rus_desc;
    std::string eng_desc;
    std::array<std::string, 13> Translastes{};
    std::array<std::string, 13> TranslastesDesc{};
    bool ShowTrans = false;
    bool ShowTransDesc = false;
    AchievementPlatform platform = AchievementPlatform::Any;
    bool unlocked = false;
    std::vector<AchievementCondition> conditions;
    bool showInInspector = false;

    static std::string CounterKey(const std::string& link, const std::string& condition) {
        return link + "_" + condition;
    }
    int Counter(const AchievementCondition& c) const;
    bool CountersReached() const;  // every condition's counter at its requirement
    float progress() const;        // 0..100
    void SetAsUnlocked();
    bool IsRightPlatform() const;

    static void Reflect(Fields<Achievement>& f);
};
