/*
 * Works out an achievement's state from counters in the preference store rather than from its own
 * fields. Counter reads one count, and CountersReached and progress combine them over the
 * conditions. The unlocked flag is only a cached result, so SetAsUnlocked writes the counters as
 * well.
 */
#include "services/achievements/Achievement.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "platform/core/Reflect.h"
#include "platform/services/Device.h"
#include "platform/storage/Prefs.h"
#include "services/common/SmartMath.h"

std::string AchievementIcon::Sprite() const {
    auto rgba = [](const Color& c) { return nlohmann::json::array({c.r, c.g, c.b, c.a}); };
    nlohmann::json j = {{"fill", rgba(color)}, {"outline", rgba(outline)}};
    static const char* drawn[] = {"rectangle", "square", "circle", "ellipse", "capsule"};
    if (std::find(std::begin(drawn), std::end(drawn), shape) != std::end(drawn)) {
        j["shape"] = shape == "square" ? "rectangle" : shape;
    } else {
        // A star, for example, becomes an ellipse marked S; an empty shape gives a plain ellipse
        // with no mark.
        j["shape"] = "ellipse";
        if (!shape.empty()) {
            // The cast to unsigned char is needed because toupper is undefined for negative char
            // values.
            j["glyph"] = std::string(1, char(std::toupper(static_cast<unsigned char>(shape[0]))));
            j["glyphColor"] = rgba(outline);
        }
    }
    return j.dump();
}

void Achievement::Reflect(Fields<Achievement>& f) {
    f("title", &Achievement::title);
    f("link", &Achievement::link);
    f("gp_link", &Achievement::gp_link);
    f("icon", &Achievement::icon);
    f("dis_icon", &Achievement::dis_icon);
    f("rus", &Achievement::rus);
    f("eng", &Achievement::eng);
    f("rus_desc", &Achievement::rus_desc);
    f("eng_desc", &Achievement::eng_desc);
    f("Translastes", &Achievement::Translastes);
    f("TranslastesDesc", &Achievement::TranslastesDesc);
    f("ShowTrans", &Achievement::ShowTrans);
    f("ShowTransDesc", &Achievement::ShowTransDesc);
    f("platform", &Achievement::platform);
    f("unlocked", &Achievement::unlocked);
    f("conditions", &Achievement::conditions);
    f("showInInspector", &Achievement::showInInspector);
}

int Achievement::Counter(const AchievementCondition& c) const {
    return Prefs::GetInt(CounterKey(link, c.condition));
}

bool Achievement::CountersReached() const {
    // With no conditions this is true, while progress() gives 0.
    return std::all_of(conditions.begin(), conditions.end(),
                       [this](const AchievementCondition& c) { return Counter(c) >= c.value; });
}

float Achievement::progress() const {
    if (conditions.empty()) return 0;
    float sum = 0;
    // Each count is capped at its requirement, so a surplus in one condition cannot make up for
    // another. If two conditions give 50 and 100 percent, the result is 75.
    for (const auto& c : conditions)
        sum += SmartMath::Percent(float(c.value), float(std::min(Counter(c), c.value)));
    return sum / float(conditions.size());
}

void Achievement::SetAsUnlocked() {
    // AchievementsBase::OnEnable recomputes the flag from these counters, so setting the flag
    // alone would not last. Nothing is announced here.
    for (const auto& c : conditions) Prefs::SetInt(CounterKey(link, c.condition), c.value);
    Prefs::Save();
    unlocked = true;
}

bool Achievement::IsRightPlatform() const {
    switch (platform) {
        case AchievementPlatform::Any:
            return true;
        case AchievementPlatform::PC:
            return Device::IsDesktop();
        // Mobile is met on Android only.
        case AchievementPlatform::Mobile:
            return Device::IsAndroid();
    }
    return false;
}
