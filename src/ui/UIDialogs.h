#pragma once
#include <vector>

#include "level/DialogFrame.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"

class UIDialogCreator;
class UIDialogFrame;

// The speech-bubble screen: queues dialog frames and fires them by time, one per physics step at most.
class UIDialogs : public Behaviour {
public:
    Template framePref;  // the bubble (a UIDialogFrame)
    std::vector<DialogFrame> frames;
    bool waitForSkip = false;

    static inline Ref<UIDialogs> dialogs;

    // Queues a dialog in place of whatever runs; `creator` may be empty.
    static void Create(UIDialogCreator* creator, const std::vector<DialogFrame>& list);
    // A bubble screen exists and its queue holds a frame; bubbles already shown do not count.
    static bool isEnabled();
    static void SkipAll();

    static void Reflect(Fields<UIDialogs>& f);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void FixedUpdate() override;

private:
    void _Create(UIDialogCreator* creator, const std::vector<DialogFrame>& list);
    void _SkipAll();
    void Fire(const DialogFrame& frame);
    void CloseCoveredBubbles(const UIDialogFrame& shown);
};
