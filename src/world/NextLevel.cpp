#include "world/NextLevel.h"

#include <string>

#include "hero/Hero.h"
#include "level/LevelHolds.h"
#include "level/LevelLinks.h"
#include "level/LevelSignals.h"
#include "level/UILevelInfo.h"
#include "platform/base/Log.h"
#include "platform/base/Mathf.h"
#include "platform/core/Codecs.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Collider2D.h"
#include "platform/storage/Prefs.h"
#include "services/loading/LoadingSceneManager.h"
#include "services/persistence/CoinsCollection.h"
#include "world/OpenLevelMap.h"

void NextLevel::Awake() {
    Log::Info("LEVEL ");
    level = this;
    // The statistics screen's Next leaves through the exit; without this hook it banks and stays put.
    LevelLinks::nextLevelStart = [] { StartNextLevel(); };
}

void NextLevel::TriggerNextLevel() {
    if (!LevelHolds::LevelEndPresent()) {
        // No statistics screen in this level: nothing would ever press its Next, so leave at once.
        StartNextLevel();
        return;
    }
    LevelSignals::levelEndOpened();
}

void NextLevel::ShowStatistics() { LevelSignals::levelEndOpened(); }

void NextLevel::_TriggerNextLevel() { TriggerNextLevel(); }

void NextLevel::OnTriggerEnter2D(Collider2D* other) {
    if (!other || !Hero::Of(other->gameObject())) {
        Log::Info("Nullchar");
        return;
    }
    TriggerNextLevel();
}

void NextLevel::StartNextLevel() {
    if (!level) {
        auto found = FindObjectsOfType<NextLevel>();
        if (found.empty()) return;
        level = found.front();
    }
    NextLevel* exit = level.get();
    if (!exit->showRateMessage) return exit->_StartNextLevel();
    // The prompt's close leaves the level; a level without a prompt (or already rated) leaves at once.
    Ref<NextLevel> self(exit);
    auto leave = [self] {
        if (self) self->_StartNextLevel();
    };
    if (exit->showRateMessageWithText)
        LevelSignals::rateAskedWithText(leave);
    else
        LevelSignals::rateAsked(leave);
}

void NextLevel::_StartNextLevel() {
    // The hero's several colliders and the screen's Next may all ask in one frame.
    if (leaving_) return;
    leaving_ = true;
    if (!LevelHolds::LevelEndPresent()) {
        // The statistics screen banks the level's coins at its Next; without one the exit does it.
        int coins = UILevelInfo::GetData(Tally::coins, false);
        Prefs::SetInt("coinsCollected", Mathf::SaturatingAdd(Prefs::GetInt("coinsCollected", 0), coins));
        Prefs::Save();
        Log::Info("[LEVEL] coins " + std::to_string(coins) + ", items " +
                  std::to_string(UILevelInfo::GetData(Tally::items, false)) + ", secrets " +
                  std::to_string(UILevelInfo::GetData(Tally::secrets, false)));
    }
    CoinsCollection::SavePool();
    if (!dontOpenLevel) OpenLevelMap::OpenLevel();
    LoadingSceneManager::LoadScene(nextLevel, 0.5f);
}

void NextLevel::Reflect(Fields<NextLevel>& f) {
    f("nextLevel", &NextLevel::nextLevel);
    f("dontOpenLevel", &NextLevel::dontOpenLevel);
    f("showRateMessage", &NextLevel::showRateMessage);
    f("showRateMessageWithText", &NextLevel::showRateMessageWithText);
    f.Method("_TriggerNextLevel", &NextLevel::_TriggerNextLevel);
}
REGISTER_COMPONENT(NextLevel);
