#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// Timed removal of effects, one-shot sounds and item effects; one made far from the hero goes at once.
class SelfDestroy : public Behaviour {
public:
    float time = 1;
    bool dontDestroyOnDistance = false;
    bool timeWithPauseController = false;  // count only while the game runs and the hero is free
    bool isInited = false;

    void destroy();
    void SetTime(float value) { time = value; }

    static void Reflect(Fields<SelfDestroy>& f);

protected:
    void Start() override;
    void FixedUpdate() override;
};
