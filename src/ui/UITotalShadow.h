#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/ui/Image.h"

// The full-screen fade: a black layer whose opacity is driven toward 1 or 0, one fade at a time.
class UITotalShadow : public Behaviour {
public:
    static inline Ref<UITotalShadow> shadow;

    Ref<Image> shadowImage;
    RoutineHandle shadowRun;
    float speed = 1;

    static void OnShowShadow(float speed);
    static void OnShowShadow(float speed, float hideTime);
    static void OnHideShadow(float speed);
    static void OnHideShadow(float speed, float delay);

    void _OnShowShadow(float value);
    void _OnHideShadow(float value);
    void _OnHideShadow(float value, float delay);
    void ShowAndHideByTime(float value, float hideTime);
    void HideAfterTime();
    Routine ShadowRun(bool show);

    static void Reflect(Fields<UITotalShadow>& f);

protected:
    void Awake() override;
};
