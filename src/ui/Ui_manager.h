#pragma once
#include "level/LevelHolds.h"
#include "platform/animation/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"
#include "services/settings/SettingManager.h"

// The older menus' manager: a pause that stops time for every scene, and scene navigation hooks.
class Ui_manager : public Behaviour {
public:
    Ref<Animator> anim;
    Ref<GameObject> vklecrana;
    Ref<SettingManager> manager;

    // Process-wide with the time scale: only UnPauseGame clears it.
    static inline bool& isPaused = LevelHolds::legacyPaused;

    void PauseGame();
    void UnPauseGame();
    static void Navigate(int scene);
    void NavigateTo(int scene);
    void ReloadCurrent();
    void DelaySwapLevel();
    static void EnableBoolAnimator(Animator* animator);
    static void DisableBoolAnimator(Animator* animator);
    static void Menu(Animator* animator);
    void canvasof();
    void vkle();
    void vekl();
    void ExitGame();

    static void Reflect(Fields<Ui_manager>& f);
};
