#pragma once
#include "platform/animation/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"
#include "platform/ui/Text.h"

// The cloud-loading wait panel. The cloud code calls its statics, which leave it hidden; only its own
// hooks show it.
class UIWaitForLoading : public Behaviour {
public:
    static inline Ref<UIWaitForLoading> loading;

    Ref<GameObject> mainPanel;
    Ref<Animator> panelAnimator;
    Ref<Text> errorText;
    Ref<Text> successText;

    static void ShowLoading() {}
    static void EndWithError() {}
    static void EndOK() {}
    static void ForcedEnd() {}

    void _ShowLoading();
    void _EndWithError();
    void _EndOK();
    void Hide();

    static void Reflect(Fields<UIWaitForLoading>& f);

protected:
    void Awake() override;
};
