#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/ui/Text.h"

// The phone's frame-rate read-out; gone on the desktop.
class UIAndroidFPS : public Behaviour {
public:
    Ref<Text> fps;
    // The frame counter's switch and last value; nothing counts them on this build yet.
    static inline bool showFPS = false;
    static inline int totalFps = 0;
    static void Reflect(Fields<UIAndroidFPS>& f);

protected:
    void Start() override;
    void Update() override;
};
