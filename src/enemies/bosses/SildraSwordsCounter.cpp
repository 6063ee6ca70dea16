/*
 * Keeps the hit count and closes the fight. Sword bullets raise the static hits, while OnEnable
 * and the restart hook set it back to 0. CheckConditions locks the hero, records the achievement
 * data if the count is still 0, and has InvokeCutscene follow after a delay.
 */
#include "enemies/bosses/SildraSwordsCounter.h"

#include "hero/Hero.h"
#include "level/LevelLinks.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "services/achievements/AchievementManager.h"

namespace {
void LinkRestart() {
    // The lambda captures nothing and touches only a static, so it needs no living counter.
    LevelLinks::resetSwordHits = [] { SildraSwordsCounter::hits = 0; };
}
// A restart at the checkpoint clears the count in every level, with or without a counter.
const bool linked = (LinkRestart(), true);
}  // namespace

void SildraSwordsCounter::OnEnable() {
    (void)linked;
    LinkRestart();
    // The count is static and would otherwise carry over from an earlier fight.
    hits = 0;
}

void SildraSwordsCounter::CheckConditions() {
    if (Character* hero = Hero::Active()) Hero::LockPlayer(hero, true);
    if (hits == 0) AchievementManager::SetData("SildraEvasion", "EvasionCounter", 1);
    // Called by name after 1.5 seconds, so the string has to match the name registered in Reflect.
    Invoke("InvokeCutscene", 1.5f);
}

void SildraSwordsCounter::InvokeCutscene() {
    if (GameObject* scene = cutscene.get()) scene->SetActive(true);
}

void SildraSwordsCounter::Reflect(Fields<SildraSwordsCounter>& f) {
    f("cutscene", &SildraSwordsCounter::cutscene);
    f.Method("CheckConditions", &SildraSwordsCounter::CheckConditions);
    f.Method("InvokeCutscene", &SildraSwordsCounter::InvokeCutscene);
}
REGISTER_COMPONENT(SildraSwordsCounter);
