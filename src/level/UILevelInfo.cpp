/*
 * Keeps the level's counts behind static calls that work on the one record in levelInfo, which
 * Awake sets. Collected and Total turn a tally into a pointer to its field, so adding, reading and
 * loading share the same code for the four kinds. Without a record, writes are ignored and reads
 * give 0, -1 or a placeholder title.
 */
#include "level/UILevelInfo.h"

#include <algorithm>

#include "platform/core/Reflect.h"
#include "services/language/DrommSystem.h"

// Null for a value outside the four tallies. Total accepts the same four, so callers test this
// pointer alone before they use both; a new tally must be added to both switches.
int* UILevelInfo::Collected(Tally ID) {
    switch (ID) {
        case Tally::coins:
            return &characterCoins;
        case Tally::enemies:
            return &characterEnemies;
        case Tally::items:
            return &characterItems;
        case Tally::secrets:
            return &characterSecrets;
        default:
            return nullptr;
    }
}

int* UILevelInfo::Total(Tally ID) {
    switch (ID) {
        case Tally::coins:
            return &coinsCount;
        case Tally::enemies:
            return &enemiesCount;
        case Tally::items:
            return &itemsCount;
        case Tally::secrets:
            return &secretsCount;
        default:
            return nullptr;
    }
}

int UILevelInfo::levelID() { return levelInfo ? levelInfo->_levelID : -1; }

void UILevelInfo::AddData(Tally ID, int count) {
    UILevelInfo* info = levelInfo.get();
    if (!info) return;
    int* got = info->Collected(ID);
    if (!got) return;
    // Coins may also come from monsters, so their cap is the sum of both counts: with 10 placed, 5
    // from monsters and 14 held, adding 3 gives 15, not 17.
    int cap = ID == Tally::coins ? info->coinsCount + info->coinsCountOfMonsters : *info->Total(ID);
    *got = std::min(*got + count, cap);
}

int UILevelInfo::GetData(Tally ID, bool total) {
    UILevelInfo* info = levelInfo.get();
    if (!info || !info->Collected(ID)) return 0;
    if (!total) return *info->Collected(ID);
    return ID == Tally::coins ? info->coinsCount + info->coinsCountOfMonsters : *info->Total(ID);
}

std::string UILevelInfo::GetTitle() {
    UILevelInfo* info = levelInfo.get();
    if (!info) return "nullInfo";
    // Thirteen empty texts serve as the translations when the level has no translation source, so
    // GetTranslate still receives a list beside the two titles.
    static const std::vector<std::string> none(13);
    return DrommSystem::GetTranslate(info->TranslateSrc ? info->TranslateSrc->translates : none,
                                     info->rus_title, info->eng_title);
}

// Copies the hero's counts into the last fields; later AddData calls leave that copy as it is.
void UILevelInfo::SaveData() {
    UILevelInfo* info = levelInfo.get();
    if (!info) return;
    info->lastCoins = info->characterCoins;
    info->lastEnemies = info->characterEnemies;
    info->lastItems = info->characterItems;
    info->lastSecrets = info->characterSecrets;
}

void UILevelInfo::SetDataByLoader(Tally ID, int count, bool total) {
    UILevelInfo* info = levelInfo.get();
    if (!info || !info->Collected(ID)) return;
    int* t = info->Total(ID);
    // A loaded total can only lower the level's own: 12 replaces 20, but 25 leaves 20. Load the
    // total before the collected count, which is cut to the total as it stands at that moment and
    // is not cut again when the total drops later.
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
