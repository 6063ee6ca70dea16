#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"

// The in-level pause window; its static state is the game's pause state.
class UIPauseManager : public Behaviour {
public:
    Ref<GameObject> window;
    Ref<GameObject> adLoading;

    static inline Ref<UIPauseManager> manager;

    // Paused: the loading overlay is up, else the window is shown; false without a manager or window.
    static bool isPaused();
    // Shows or hides the window directly, without animation and without holding the hero.
    static void SetPaused(bool paused);
    // Like isPaused, but true when the level has no pause manager at all.
    static bool IsActive();
    static void ToggleWindow();

    static void Reflect(Fields<UIPauseManager>& f);

protected:
    void Awake() override;
};
