#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"

class Animator;

// The in-level pause window; its static state is the game's pause state. Time never stops: gameplay asks
// isPaused and skips its step, and the window holds the hero.
class UIPauseManager : public Behaviour {
public:
    Ref<GameObject> window;  // shown exactly while active; its animator plays "Rise" and "Down"
    Ref<GameObject> adLoading;
    Ref<GameObject> button;
    Ref<GameObject> tutorialPanel;
    Ref<GameObject> modalExitSettingsPanel;
    Ref<GameObject> firstSelected;  // where keyboard and gamepad start when the window opens

    static inline Ref<UIPauseManager> manager;
    static constexpr float kAnimationTime = 0.6f;

    // Paused: the loading overlay is up, else the window is shown; false without a manager or window.
    static bool isPaused();
    // Shows or hides the window directly, without animation and without holding the hero.
    static void SetPaused(bool paused);
    // Like isPaused, but true when the level has no pause manager at all.
    static bool IsActive();
    static void ToggleWindow();
    static void AdLoadingVisible(bool isVisible);
    void _AdLoadingVisible(bool isVisible);

    void _ToggleWindow();
    void RestartFromPoint();
    void RestartLevel();
    void ExitMenu();
    void ExitGame();
    void InputSettingsModal();
    void InputSettingsAnswer(bool answer);
    void ShowTutorialPanel();
    void HideTutorialPanel();
    void LateHide();
    void LateTime();

    static void Reflect(Fields<UIPauseManager>& f);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Start() override;

private:
    Animator* WindowAnimator() const;
    bool closing_ = false;  // between the start of a close and "LateHide", for a window without animator
};
