/*
 * Carries requests from the hero's code to enemies, boss rooms and screens, so that the hero
 * needn't include them. Several calls first try a replaceable function: when one is set it takes
 * over the whole request, otherwise the call goes straight to the class that does the work. Sword
 * hits and the next level have no such fallback and do nothing until a function is set.
 */
#include "hero/LevelLinks.h"

#include "enemies/Enemy.h"
#include "enemies/EnemyTriggerZone.h"
#include "enemies/bosses/BossRoom.h"
#include "platform/core/GameObject.h"
#include "ui/UILevelInfo.h"
#include "ui/UISkip.h"
#include "ui/UITotalShadow.h"

void LevelLinks::HoldEnemies(bool hold) { Enemy::pauseAction = hold; }

void LevelLinks::CleanEnemyZones() { EnemyTriggerZone::CleanZones(); }

std::vector<GameObject*> LevelLinks::LiveEnemies() {
    if (liveEnemies) return liveEnemies();
    std::vector<GameObject*> live;
    // The list may hold references that have gone empty; these are left out, so callers get no
    // null entries.
    for (const Ref<Enemy>& e : Enemy::allEnemies)
        if (e) live.push_back(e->gameObject());
    return live;
}

void LevelLinks::DamageEnemy(GameObject* enemy, int count) {
    if (!enemy) return;
    if (damageEnemy) return damageEnemy(enemy, count);
    // An object without an Enemy component is ignored.
    if (Enemy* e = enemy->GetComponent<Enemy>()) e->TakeDamage(count);
}

bool LevelLinks::BossFightRunning() { return BossRoom::IsInited(); }

void LevelLinks::RestartBossRoom() { BossRoom::RestartBossRoom(); }

void LevelLinks::ResetSwordHits() {
    if (resetSwordHits) resetSwordHits();
}

int LevelLinks::LevelID() { return UILevelInfo::levelID(); }

void LevelLinks::ShowShadow(float speed) {
    if (showShadow) return showShadow(speed);
    UITotalShadow::OnShowShadow(speed);
}

void LevelLinks::HideShadow(float speed, float delay) {
    if (hideShadow) return hideShadow(speed, delay);
    UITotalShadow::OnHideShadow(speed, delay);
}

void LevelLinks::SkipWith(std::function<void()> callback, bool showShadows) {
    // The callback is moved in just one of the two branches, as the return keeps the second from
    // running.
    if (skipWith) return skipWith(std::move(callback), showShadows);
    UISkip::SkipWith(std::move(callback), showShadows);
}

void LevelLinks::SkipBreak() {
    if (skipBreak) return skipBreak();
    UISkip::Break();
}

void LevelLinks::TriggerNextLevel() {
    if (triggerNextLevel) triggerNextLevel();
}

// Returns every replaceable call to its direct path, or to doing nothing where it has none.
void LevelLinks::Clear() {
    liveEnemies = nullptr;
    damageEnemy = nullptr;
    resetSwordHits = nullptr;
    showShadow = nullptr;
    hideShadow = nullptr;
    skipWith = nullptr;
    skipBreak = nullptr;
    triggerNextLevel = nullptr;
}
