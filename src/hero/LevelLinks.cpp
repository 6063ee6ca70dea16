#include "hero/LevelLinks.h"

void LevelLinks::HoldEnemies(bool hold) {
    if (holdEnemies) holdEnemies(hold);
}

void LevelLinks::CleanEnemyZones() {
    if (cleanEnemyZones) cleanEnemyZones();
}

std::vector<GameObject*> LevelLinks::LiveEnemies() {
    return liveEnemies ? liveEnemies() : std::vector<GameObject*>{};
}

void LevelLinks::DamageEnemy(GameObject* enemy, int count) {
    if (damageEnemy && enemy) damageEnemy(enemy, count);
}

bool LevelLinks::KillEnemy(GameObject* object) { return killEnemy && object && killEnemy(object); }

bool LevelLinks::KillTargetedShot(GameObject* object) {
    return killTargetedShot && object && killTargetedShot(object);
}

bool LevelLinks::BossFightRunning() { return bossFightRunning && bossFightRunning(); }

void LevelLinks::RestartBossRoom() {
    if (restartBossRoom) restartBossRoom();
}

void LevelLinks::ResetSwordHits() {
    if (resetSwordHits) resetSwordHits();
}

void LevelLinks::OpenClosestPortal(Vector2 point, bool withEffect) {
    if (openClosestPortal) openClosestPortal(point, withEffect);
}

void LevelLinks::ResetCold() {
    if (resetCold) resetCold();
}

int LevelLinks::LevelID() { return levelID ? levelID() : -1; }

void LevelLinks::SaveLevelStatistics() {
    if (saveLevelStatistics) saveLevelStatistics();
}

void LevelLinks::ShowJumpingItem(GameObject* item) {
    if (showJumpingItem && item) showJumpingItem(item);
}

bool LevelLinks::HideJumpingItem(GameObject* item) {
    return hideJumpingItem && item && hideJumpingItem(item);
}

void LevelLinks::ShowShadow(float speed) {
    if (showShadow) showShadow(speed);
}

void LevelLinks::HideShadow(float speed, float delay) {
    if (hideShadow) hideShadow(speed, delay);
}

void LevelLinks::SkipWith(std::function<void()> callback, bool showShadows) {
    if (skipWith) skipWith(std::move(callback), showShadows);
}

void LevelLinks::SkipBreak() {
    if (skipBreak) skipBreak();
}

void LevelLinks::TriggerNextLevel() {
    if (triggerNextLevel) triggerNextLevel();
}

void LevelLinks::Clear() {
    holdEnemies = nullptr;
    cleanEnemyZones = nullptr;
    liveEnemies = nullptr;
    damageEnemy = nullptr;
    killEnemy = nullptr;
    killTargetedShot = nullptr;
    bossFightRunning = nullptr;
    restartBossRoom = nullptr;
    resetSwordHits = nullptr;
    openClosestPortal = nullptr;
    resetCold = nullptr;
    levelID = nullptr;
    saveLevelStatistics = nullptr;
    showJumpingItem = nullptr;
    hideJumpingItem = nullptr;
    showShadow = nullptr;
    hideShadow = nullptr;
    skipWith = nullptr;
    skipBreak = nullptr;
    triggerNextLevel = nullptr;
}
