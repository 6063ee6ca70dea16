/*
 * Keeps four statistics of a level, coins, enemies, items and secrets, as a collected count and a
 * total each, addressed by an ID from 0 to 3. The static calls work on the instance in levelInfo
 * and do nothing or return a neutral value without one. AddData raises a count, GetData reads it
 * and SetDataByLoader puts stored values back. The last two are handed to SmartPackerManager as
 * function pointers during static initialisation, so it needs no instance of this class.
 */
#include "ui/UILevelInfo.h"

#include <algorithm>

#include "platform/core/Reflect.h"
#include "services/language/DrommSystem.h"
#include "services/loading/SmartPackerManager.h"

// Points into the object, so callers can read and write the count through it. Null marks an ID
// outside 0 to 3; the static methods test for it before they dereference Total.
int* UILevelInfo::Collected(int ID) {
    switch (ID) {
        case 0:
            return &characterCoins;
        case 1:
            return &characterEnemies;
        case 2:
            return &characterItems;
        case 3:
            return &characterSecrets;
        default:
            return nullptr;
    }
}

// For coins this is the level's own count; AddData and GetData add the monsters' coins themselves.
int* UILevelInfo::Total(int ID) {
    switch (ID) {
        case 0:
            return &coinsCount;
        case 1:
            return &enemiesCount;
        case 2:
            return &itemsCount;
        case 3:
            return &secretsCount;
        default:
            return nullptr;
    }
}

int UILevelInfo::levelID() { return levelInfo ? levelInfo->_levelID : -1; }

void UILevelInfo::AddData(int ID, int count) {
    UILevelInfo* info = levelInfo.get();
    if (!info) return;
    int* got = info->Collected(ID);
    if (!got) return;
    // Coins have two sources, so their cap is the sum: with 50 in the level and 20 from monsters,
    // 65 + 10 stops at 70.
    int cap = ID == 0 ? info->coinsCount + info->coinsCountOfMonsters : *info->Total(ID);
    *got = std::min(*got + count, cap);
}

int UILevelInfo::GetData(int ID, bool total) {
    UILevelInfo* info = levelInfo.get();
    if (!info || !info->Collected(ID)) return 0;
    if (!total) return *info->Collected(ID);
    return ID == 0 ? info->coinsCount + info->coinsCountOfMonsters : *info->Total(ID);
}

std::string UILevelInfo::GetTitle() {
    UILevelInfo* info = levelInfo.get();
    if (!info) return "nullInfo";
    static const std::vector<std::string> none(13);
    return DrommSystem::GetTranslate(info->TranslateSrc ? info->TranslateSrc->translates : none,
                                     info->rus_title, info->eng_title);
}

// Copies the collected counts into the last* fields and leaves the running counts as they are.
void UILevelInfo::SaveData() {
    UILevelInfo* info = levelInfo.get();
    if (!info) return;
    info->lastCoins = info->characterCoins;
    info->lastEnemies = info->characterEnemies;
    info->lastItems = info->characterItems;
    info->lastSecrets = info->characterSecrets;
}

// A restored total can only lower the present one: 40 against 50 gives 40, while 60 leaves 50.
void UILevelInfo::SetDataByLoader(int ID, int count, bool total) {
    UILevelInfo* info = levelInfo.get();
    if (!info || !info->Collected(ID)) return;
    int* t = info->Total(ID);
    if (total)
        *t = std::min(count, *t);
    else
        *info->Collected(ID) = std::min(count, *t);
}

void UILevelInfo::Reflect(Fields<UILevelInfo>& f) {
    f("_levelID", &UILevelInfo::_levelID);
    f("eng_title", &UILevelInfo::eng_title);
    f("rus_title", &UILevelInfo::rus_title);
    f("TranslateSrc", &UILevelInfo::TranslateSrc);
    f("coinsCount", &UILevelInfo::coinsCount);
    f("coinsCountOfMonsters", &UILevelInfo::coinsCountOfMonsters);
    f("enemiesCount", &UILevelInfo::enemiesCount);
    f("itemsCount", &UILevelInfo::itemsCount);
    f("secretsCount", &UILevelInfo::secretsCount);
    f("characterCoins", &UILevelInfo::characterCoins);
    f("characterEnemies", &UILevelInfo::characterEnemies);
    f("characterItems", &UILevelInfo::characterItems);
    f("characterSecrets", &UILevelInfo::characterSecrets);
    f("lastCoins", &UILevelInfo::lastCoins);
    f("lastEnemies", &UILevelInfo::lastEnemies);
    f("lastItems", &UILevelInfo::lastItems);
    f("lastSecrets", &UILevelInfo::lastSecrets);
}
REGISTER_COMPONENT(UILevelInfo);

namespace {
// The packed level state reads and restores the statistics through these.
[[maybe_unused]] const bool bound =
    (SmartPackerManager::levelData = &UILevelInfo::GetData,
     SmartPackerManager::restoreLevelData = &UILevelInfo::SetDataByLoader, true);
}  // namespace
