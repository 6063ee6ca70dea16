/*
 * Offers menu events a pause, scene changes by build index, animator flags and a way to quit.
 * Pausing sets the time scale to 0 and raises isPaused, a reference to the flag in LevelHolds, so
 * code reading that flag sees the same pause. Loading and reloading scenes go through Navigate.
 */
#include "ui/Ui_manager.h"

#include "platform/core/Reflect.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/services/Device.h"
#include "platform/ui/EventSystem.h"
#include "ui/UICallByName.h"

void Ui_manager::PauseGame() {
    Time::SetTimeScale(0);
    isPaused = true;
}

void Ui_manager::UnPauseGame() {
    Time::SetTimeScale(1);
    isPaused = false;
    // Clears the selection so that the menu button just used does not keep the keyboard or gamepad
    // focus during play.
    EventSystem::SetSelectedGameObject(nullptr);
}

// Touches neither the time scale nor isPaused; ending a pause is a separate call to UnPauseGame.
void Ui_manager::Navigate(int scene) { SceneManager::LoadScene(scene); }

void Ui_manager::NavigateTo(int scene) { Navigate(scene); }

void Ui_manager::ReloadCurrent() {
    if (Scene* s = SceneManager::GetActiveScene()) Navigate(s->buildIndex());
}

void Ui_manager::DelaySwapLevel() {
    // Follows the build order: from the scene with index 3 it loads index 4.
    if (Scene* s = SceneManager::GetActiveScene()) Navigate(s->buildIndex() + 1);
}

void Ui_manager::EnableBoolAnimator(Animator* animator) {
    // The animator is expected to have a bool named "IsDisplayed"; DisableBoolAnimator clears the
    // same one.
    if (animator) animator->SetBool("IsDisplayed", true);
}

void Ui_manager::DisableBoolAnimator(Animator* animator) {
    if (animator) animator->SetBool("IsDisplayed", false);
}

void Ui_manager::Menu(Animator* animator) { DisableBoolAnimator(animator); }

// Sent by name, so this class needs no reference to the objects that answer.
void Ui_manager::canvasof() { UICallByName::Broadcast("canvasof"); }

void Ui_manager::vkle() {
    // The settings object carries no separate effects source on this build; nothing to switch off.
}

void Ui_manager::vekl() {
    if (vklecrana) vklecrana->SetActive(false);
}

void Ui_manager::ExitGame() { Device::Quit(); }

void Ui_manager::Reflect(Fields<Ui_manager>& f) {
    f("anim", &Ui_manager::anim);
    f("vklecrana", &Ui_manager::vklecrana);
    f("manager", &Ui_manager::manager);
    f.Method("PauseGame", &Ui_manager::PauseGame);
    f.Method("UnPauseGame", &Ui_manager::UnPauseGame);
    f.Method("NavigateTo", &Ui_manager::NavigateTo);
    f.Method("ReloadCurrent", &Ui_manager::ReloadCurrent);
    f.Method("DelaySwapLevel", &Ui_manager::DelaySwapLevel);
    f.Method("canvasof", &Ui_manager::canvasof);
    f.Method("vkle", &Ui_manager::vkle);
    f.Method("vekl", &Ui_manager::vekl);
    f.Method("ExitGame", &Ui_manager::ExitGame);
}
REGISTER_COMPONENT(Ui_manager);
