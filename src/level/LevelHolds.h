#pragma once

// What holds the running level's gameplay: the pause window, the bag, the dialogs, the statistics screen.
// Gameplay asks here; each screen answers with its own static query once it wakes and stops answering when
// it goes. A hold nobody answers reads as that screen being absent.
class LevelHolds {
public:
    using Answer = bool (*)();

    // The pause window or the loading overlay is up.
    static bool Paused() { return paused_ && paused_(); }
    // Like Paused, but also true while the level has no pause screen at all.
    static bool PauseActive() { return pauseActive_ ? pauseActive_() : true; }
    // The level has a pause screen that has woken.
    static bool PauseScreenPresent() { return paused_ != nullptr; }
    static bool BagOpen() { return bagOpen_ && bagOpen_(); }
    // The speech-bubble dialogs have frames queued.
    static bool DialogsShown() { return dialogsShown_ && dialogsShown_(); }
    static bool LevelEndShown() { return levelEndShown_ && levelEndShown_(); }
    // The level has a statistics screen at all.
    static bool LevelEndPresent() { return levelEndPresent_ && levelEndPresent_(); }
    // The portrait dialog panel is open; the panel sets it, tests may too.
    static inline bool portraitShown = false;
    // A boss arena's bar is up; its screen sets it.
    static inline bool bossHealthShown = false;
    // The older actors' pause.
    static inline bool legacyPaused = false;
    // The poll most gameplay steps make: paused, or the bag is open.
    static bool PausedOrBag() { return Paused() || BagOpen(); }
    // Everything a spawner or a boss's strike waits out.
    static bool AnyScreenHolds() {
        return PauseActive() || Paused() || BagOpen() || portraitShown || LevelEndShown() || DialogsShown();
    }

    // A null answer withdraws it.
    static void AnswerPause(Answer paused, Answer active) {
        paused_ = paused;
        pauseActive_ = active;
    }
    static void AnswerBag(Answer open) { bagOpen_ = open; }
    static void AnswerDialogs(Answer shown) { dialogsShown_ = shown; }
    static void AnswerLevelEnd(Answer shown, Answer present) {
        levelEndShown_ = shown;
        levelEndPresent_ = present;
    }

private:
    static inline Answer paused_ = nullptr;
    static inline Answer pauseActive_ = nullptr;
    static inline Answer bagOpen_ = nullptr;
    static inline Answer dialogsShown_ = nullptr;
    static inline Answer levelEndShown_ = nullptr;
    static inline Answer levelEndPresent_ = nullptr;
};
