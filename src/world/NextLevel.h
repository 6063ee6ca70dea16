#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// The level's exit: the hero's touch opens the statistics screen, whose Next step leaves the level.
class NextLevel : public Behaviour {
public:
    int nextLevel = 0;
    bool dontOpenLevel = false;
    bool showRateMessage = false;
    bool showRateMessageWithText = false;

    static inline Ref<NextLevel> level;

    static void TriggerNextLevel();
    void _TriggerNextLevel();
    static void StartNextLevel();
    // Opens the statistics screen and nothing else: the scene hooks that end a level by hand.
    static void ShowStatistics();
    void _StartNextLevel();

    static void Reflect(Fields<NextLevel>& f);

protected:
    void Awake() override;
    void OnTriggerEnter2D(Collider2D* other) override;

private:
    bool leaving_ = false;
};
