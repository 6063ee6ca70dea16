#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// The speech-bubble screen and its queue of dialog frames.
class UIDialogs : public Behaviour {
public:
    int queuedFrames = 0;

    static inline Ref<UIDialogs> dialogs;

    // A bubble screen exists and its queue holds a frame; bubbles already shown do not count.
    static bool isEnabled();
    static void SkipAll();

    static void Reflect(Fields<UIDialogs>& f);

protected:
    void Awake() override;
};
