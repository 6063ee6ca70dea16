#pragma once
#include "level/DialogFrame.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"
#include "platform/ui/Text.h"

// The answer menu a dialog frame with answers opens: its text as title, one button per answer.
class UIDialogContext : public Behaviour {
public:
    static inline Ref<UIDialogContext> context;

    Template dialogButton;  // a UIDialogButton
    Ref<GameObject> background;
    Ref<Transform> list;
    Ref<Text> title;

    static void ShowContext(const DialogFrame& frame);
    static void Clear();
    void ShowContextWindow(const DialogFrame& frame);
    void ClearDialog();

    static void Reflect(Fields<UIDialogContext>& f);

protected:
    void Awake() override;
};
