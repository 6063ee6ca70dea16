#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

class Camera;

// A scene camera that replaces the hero's camera while it is enabled, with a screen fade at each change.
class TempCamera : public Behaviour {
public:
    Ref<Camera> tempCamera;
    bool dontUseShadow = false;
    bool overrideShadow = false;
    bool riseOnAwake = false;
    float shadowSpeed = 0;
    float shadowExit = 0;
    float hideShadow = 0;

    void OnStatistick();
    void Onchar();
    void Ofchar();

    static void Reflect(Fields<TempCamera>& f);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void TakeOver();
    void Fade();
};
