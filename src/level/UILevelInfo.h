#pragma once
#include <string>

#include "level/LevelTally.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "services/language/UILanguageHandler.h"

// The running level's record of what there is to find and what the hero has found: coins, enemies killed,
// items caught, secrets found. Also the level's id and title.
class UILevelInfo : public Behaviour {
public:
    static inline Ref<UILevelInfo> levelInfo;

    int _levelID = 0;
    std::string eng_title;
    std::string rus_title;
    Ref<UILanguageHandler> TranslateSrc;
    int coinsCount = 0;
    int coinsCountOfMonsters = 0;
    int enemiesCount = 0;
    int itemsCount = 0;
    int secretsCount = 0;
    int characterCoins = 0;
    int characterEnemies = 0;
    int characterItems = 0;
    int characterSecrets = 0;
    int lastCoins = 0;
    int lastEnemies = 0;
    int lastItems = 0;
    int lastSecrets = 0;

    static int levelID();
    static void AddData(Tally ID, int count);
    static int GetData(Tally ID, bool total);
    static std::string GetTitle();
    static void SaveData();
    static void SetDataByLoader(Tally ID, int count, bool total);

    static void Reflect(Fields<UILevelInfo>& f);

protected:
    void Awake() override { levelInfo = this; }

private:
    int* Collected(Tally ID);
    int* Total(Tally ID);
};
