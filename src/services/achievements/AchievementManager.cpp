/*
 * Takes progress reports from game scripts, stores them as counters and unlocks an achievement
 * when its counts are met. SetData adds and SetStrongData overwrites; both go through Change,
 * which saves and then calls CheckUnlock. Reports are dropped until an enabled manager has
 * registered itself.
 */
#include "services/achievements/AchievementManager.h"

#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/storage/Prefs.h"
#include "services/achievements/Achievement.h"
#include "services/achievements/AchievementsBase.h"
#include "services/online/GooglePlayManager.h"

REGISTER_COMPONENT(AchievementManager);

void AchievementManager::Reflect(Fields<AchievementManager>&) {}

void AchievementManager::OnEnable() {
    // The first live manager stays; a later one removes itself.
    if (manager && manager.get() != this) {
        Destroy(this);
        return;
    }
    manager = this;
}

void AchievementManager::Change(const std::string& link, const std::string& condition, int value, bool add) {
    if (!manager) return;
    Achievement* a = AchievementsBase::GetAchievement(link);
    if (add && (condition == "Beginner" || condition == "Lovercoins" || condition == "ExpertCoin"))
        Log::Info("Coin Added To Achieve!");
    // Counting stops at the unlock. With a requirement of 3 and a stored 2, adding 1 stores 3 and
    // unlocks; the next report ends here.
    if (!a || a->unlocked || a->conditions.empty()) return;
    std::string key = Achievement::CounterKey(link, condition);
    Prefs::SetInt(key, add ? Prefs::GetInt(key) + value : value);
    Prefs::Save();
    CheckUnlock(*a, true);
}

void AchievementManager::SetData(const std::string& link, const std::string& condition, int value) {
    Change(link, condition, value, true);
}

void AchievementManager::SetStrongData(const std::string& link, const std::string& condition, int value) {
    Change(link, condition, value, false);
}

bool AchievementManager::IsUnlocked(const std::string& link) {
    if (!manager) return false;
    Achievement* a = AchievementsBase::GetAchievement(link);
    // Reads the counters, not the cached flag, and is false on the wrong platform even when the
    // counts are met.
    return a && a->IsRightPlatform() && a->CountersReached();
}

int AchievementManager::CheckCondition(const std::string& link, const std::string& condition) {
    if (!manager || !AchievementsBase::GetAchievement(link)) return 0;
    return Prefs::GetInt(Achievement::CounterKey(link, condition));
}

void AchievementManager::CheckUnlock(Achievement& achievement, bool showAchievement) {
    if (!manager || !achievement.IsRightPlatform()) return;
    bool wasUnlocked = achievement.unlocked;
    achievement.unlocked = achievement.CountersReached();
    // Only the change from locked to unlocked goes on, so the pop-up and the Google Play call are
    // not repeated.
    if (!achievement.unlocked || wasUnlocked) return;
    if (showAchievement && announce) announce(achievement);
    GooglePlayManager::UnlockAchievement(achievement.gp_link);
}
