#include "level/LevelLinks.h"

#include "level/UILevelInfo.h"

void LevelLinks::HoldEnemies(bool hold) {
    if (owners.holdEnemies) owners.holdEnemies(hold);
}

void LevelLinks::CleanEnemyZones() {
    if (owners.cleanEnemyZones) owners.cleanEnemyZones();
}

std::vector<GameObject*> LevelLinks::LiveEnemies() {
    if (liveEnemies) return liveEnemies();
    return owners.liveEnemies ? owners.liveEnemies() : std::vector<GameObject*>{};
}

void LevelLinks::DamageEnemy(GameObject* enemy, int count) {
    if (!enemy) return;
    if (damageEnemy) return damageEnemy(enemy, count);
    if (owners.damageEnemy) owners.damageEnemy(enemy, count);
}

bool LevelLinks::BossFightRunning() { return owners.bossFightRunning && owners.bossFightRunning(); }

void LevelLinks::RestartBossRoom() {
    if (owners.restartBossRoom) owners.restartBossRoom();
}

void LevelLinks::ResetSwordHits() {
    if (resetSwordHits) resetSwordHits();
}

// Read straight from the level record, not through a link; -1 while there is no record.
int LevelLinks::LevelID() { return UILevelInfo::levelID(); }

void LevelLinks::ShowShadow(float speed) {
    if (showShadow) return showShadow(speed);
    if (owners.showShadow) owners.showShadow(speed);
}

void LevelLinks::HideShadow(float speed, float delay) {
    if (hideShadow) return hideShadow(speed, delay);
    if (owners.hideShadow) owners.hideShadow(speed, delay);
}

void LevelLinks::SkipWith(std::function<void()> callback, bool showShadows) {
    // With neither link installed the callback is dropped without being run.
    if (skipWith) return skipWith(std::move(callback), showShadows);
    if (owners.skipWith) owners.skipWith(std::move(callback), showShadows);
}

void LevelLinks::SkipBreak() {
    if (skipBreak) return skipBreak();
    if (owners.skipBreak) owners.skipBreak();
}

void LevelLinks::TriggerNextLevel() {
    if (triggerNextLevel) triggerNextLevel();
}

// nextLevelStart is kept too, since the level exit installs it.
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
