#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

class Collider2D;

// The development levels' exit: the hero's touch opens the statistics screen; its Next opens the map entry
// "LevelVisible_<openLevelID>" and loads `nextLevel` 0.5 s later.
class SandboxExit : public Behaviour {
public:
    int nextLevel = 0;
    int openLevelID = 0;  // 0: opens nothing
    bool showRateMessage = false;

    void GoOn();
    void LateLoad();

    static void Reflect(Fields<SandboxExit>& f);

protected:
    void Awake() override;
    void OnTriggerEnter2D(Collider2D* other) override;

private:
    bool leaving_ = false;
};
