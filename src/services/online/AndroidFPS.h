#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// Counts frames per second on the phone for the optional in-level counter.
class AndroidFPS : public Behaviour {
public:
    float frameCount = 0;
    float time_ = 0;
    float fps = 0;
    float updateRate = 4;
    static inline bool showFPS = false;  // not stored: every run starts with the counter off
    static inline int totalFps = 0;

    void Update() override;

    static void Reflect(Fields<AndroidFPS>& f);
};
