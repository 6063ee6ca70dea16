#pragma once
#include <functional>
#include <string>
#include <vector>

#include "level/LevelSignal.h"
#include "platform/base/Vector.h"

struct BossRoomData;
struct DialogFrame;

// What gameplay tells the level's screens. Each screen connects its own static operation, so a notice
// reaches it at the very point of the rule that sends it.
struct LevelSignals {
    // The hero's bars and coin counter.
    static inline LevelSignal<int> healthShown;
    static inline LevelSignal<int> energyShown;
    static inline LevelSignal<int> coinsShown;
    static inline LevelSignal<int> freezingShown;
    static inline LevelSignal<> freezingBarOpened;
    // A number over a hurt enemy (or a healed one, negative), and over the hero.
    static inline LevelSignal<int, Vector2> damageNumber;
    static inline LevelSignal<int, Vector2> heroDamageNumber;
    // An energy number over the hero (negative for a gain).
    static inline LevelSignal<int, Vector2> energyNumber;
    // The hero died: the death message, offering the restart when the death allows it.
    static inline LevelSignal<bool> deathMessage;
    static inline LevelSignal<> introPushed;
    // Speech bubbles queued by gameplay itself (no creator), and every queued one dropped.
    static inline LevelSignal<const std::vector<DialogFrame>&> dialogsOpened;
    static inline LevelSignal<> dialogsSkipped;
    // The statistics screen over the level.
    static inline LevelSignal<> levelEndOpened;
    // The pause window and the bag toggled by their keys.
    static inline LevelSignal<> pauseToggled;
    static inline LevelSignal<> bagToggled;
    // A bag item's effect shown on the hero for a time (the immunity after a revival).
    static inline LevelSignal<const std::string&, float> itemEffect;
    // The rate prompt before the exit leaves; its close runs the callback.
    static inline LevelSignal<std::function<void()>> rateAsked;
    static inline LevelSignal<std::function<void()>> rateAskedWithText;
    // A boss arena's bar.
    static inline LevelSignal<const BossRoomData&> bossHealthOpened;
    static inline LevelSignal<> bossHealthClosed;
    static inline LevelSignal<int, int, Vector2> bossHealthShown;
};
