#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// The statistics screen at a level's exit.
class UILevelEnd : public Behaviour {
public:
    bool isEnabled = false;

    static inline Ref<UILevelEnd> levelEnd;

    // True once the screen has opened in this scene; it stays so until the scene goes.
    static bool isActive();
    static void ShowStatistics();

    static void Reflect(Fields<UILevelEnd>& f);

protected:
    void Awake() override;
};
