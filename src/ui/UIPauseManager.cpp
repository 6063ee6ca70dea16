/*
 * Opens and closes the pause window and answers, through LevelHolds, whether the level counts as
 * paused. Awake registers the instance in manager, and the static calls reach it through that
 * reference, with a fixed answer or no effect when it is missing. _ToggleWindow is the central
 * step: it picks opening or closing from the window's active state, and the checkpoint restart,
 * menu exit and tutorial handlers reuse it. A close finishes later, in LateHide, so isPaused stays
 * true while the closing animation plays.
 */
#include "ui/UIPauseManager.h"

#include "hero/CharHandler.h"
#include "hero/Hero.h"
#include "level/LevelHolds.h"
#include "level/LevelSignals.h"
#include "platform/animation/Animator.h"
#include "platform/core/Codecs.h"
#include "platform/core/Reflect.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/services/Device.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "ui/InputSettingsHandler.h"
#include "ui/UIDialogs.h"
#include "ui/UIGameInventory.h"
#include "ui/UILevelEnd.h"
#include "ui/UIPortretDialogs.h"
#include "ui/UISceneRoad.h"

namespace {
void Show(const Ref<GameObject>& o, bool on) {
    if (o && o->activeSelf() != on) o->SetActive(on);
}
}  // namespace

bool UIPauseManager::isPaused() {
    if (!manager || !manager->window) return false;
    if (manager->adLoading && manager->adLoading->activeSelf()) return true;
    return manager->window->activeSelf();
}

void UIPauseManager::SetPaused(bool paused) {
    if (!manager || !manager->window) return;
    manager->window->SetActive(paused);
}

// Differs from isPaused in a second case: with a manager but no window, a visible loading overlay
// still makes this true, while isPaused returns false.
bool UIPauseManager::IsActive() {
    if (!manager) return true;
    bool shown = manager->window && manager->window->activeSelf();
    bool loading = manager->adLoading && manager->adLoading->activeSelf();
    return shown || loading;
}

void UIPauseManager::ToggleWindow() {
    if (UIPauseManager* m = manager.get()) m->_ToggleWindow();
}

void UIPauseManager::AdLoadingVisible(bool isVisible) {
    if (UIPauseManager* m = manager.get()) m->_AdLoadingVisible(isVisible);
}

void UIPauseManager::_AdLoadingVisible(bool isVisible) { Show(adLoading, isVisible); }

void UIPauseManager::Awake() {
    manager = this;
    LevelHolds::AnswerPause(&isPaused, &IsActive);
    Show(window, false);
}

void UIPauseManager::OnDestroy() {
    // If a newer manager has already run Awake, manager points to it and its answers must stay
    // registered, so only the current manager, or the last one gone, withdraws them.
    if (!manager || manager.get() == this) LevelHolds::AnswerPause(nullptr, nullptr);
}

void UIPauseManager::Start() {
    CharHandler* setUp = CharHandler::charHandler.get();
    if (setUp && !Device::IsAndroid() && setUp->showControlls) {
        // The window must open first: opening hides tutorialPanel, so showing the panel before
        // this call would be undone.
        _ToggleWindow();
        ShowTutorialPanel();
    }
}

Animator* UIPauseManager::WindowAnimator() const {
    return window ? window->GetComponent<Animator>() : nullptr;
}

void UIPauseManager::_ToggleWindow() {
    if (!window) return;
    Character* hero = Hero::Active();
    // These checks block closing as well as opening, so the handlers that end in _ToggleWindow
    // leave the window as it is while one of these screens or a temporary camera is active.
    if (UIPortretDialogs::isEnabled || UIDialogs::isEnabled() || UIGameInventory::IsActive() ||
        UILevelEnd::isActive() || Hero::HasTempCamera(hero))
        return;
    Animator* anim = WindowAnimator();
    if (window->activeSelf()) {
        // The window stays active until LateHide, so a second toggle within those 0.6 seconds
        // lands here again; without this check it would restart the animation and schedule another
        // hide.
        if (closing_ || (anim && anim->IsName("Down"))) return;
        closing_ = true;
        if (anim) anim->Play("Down", 0, 0);
        Invoke("LateHide", kAnimationTime);
        if (hero) Hero::LockPlayer(hero, false);
        Show(button, true);
        // The window's buttons remain active during the animation, so the selection is cleared to
        // keep the submit key from pressing one of them.
        EventSystem::SetSelectedGameObject(nullptr);
    } else {
        if (anim && anim->IsName("Rise")) return;
        Show(tutorialPanel, false);
        Show(modalExitSettingsPanel, false);
        window->SetActive(true);
        if (anim) anim->Play("Rise", 0, 0);
        Invoke("LateTime", kAnimationTime);
        Show(button, false);
        if (hero) Hero::LockPlayer(hero, true);
        // Without an assigned firstSelected, the first Button found under the window takes the
        // selection.
        GameObject* first = firstSelected.get();
        if (!first)
            if (auto* b = window->GetComponentInChildren<Button>()) first = b->gameObject();
        if (first) EventSystem::SetSelectedGameObject(first);
    }
}

void UIPauseManager::RestartFromPoint() {
    if (Character* hero = Hero::Active()) Hero::Restart(hero);
    _ToggleWindow();
}

// Reloads the scene this object belongs to, by its build index; the window is not toggled.
void UIPauseManager::RestartLevel() {
    if (Scene* s = gameObject()->scene()) UISceneRoad::Load(s->buildIndex());
}

void UIPauseManager::ExitMenu() {
    UISceneRoad::Load(0);
    _ToggleWindow();
}

void UIPauseManager::ExitGame() { Device::Quit(); }

void UIPauseManager::InputSettingsModal() {
    Show(modalExitSettingsPanel, true);
    if (modalExitSettingsPanel)
        if (auto* b = modalExitSettingsPanel->GetComponentInChildren<Button>())
            EventSystem::SetSelectedGameObject(b->gameObject());
}

// Yes sets the flag before scene 0 is loaded and closes the pause window; no hides just the
// question and leaves the window open.
void UIPauseManager::InputSettingsAnswer(bool answer) {
    if (answer) {
        InputSettingsHandler::openInputSettings = true;
        UISceneRoad::Load(0);
        _ToggleWindow();
    }
    Show(modalExitSettingsPanel, false);
}

void UIPauseManager::ShowTutorialPanel() { Show(tutorialPanel, true); }

void UIPauseManager::HideTutorialPanel() { _ToggleWindow(); }

void UIPauseManager::LateHide() {
    closing_ = false;
    Show(window, false);
}

void UIPauseManager::LateTime() {}

void UIPauseManager::Reflect(Fields<UIPauseManager>& f) {
    f("window", &UIPauseManager::window);
    f("adLoading", &UIPauseManager::adLoading);
    f("button", &UIPauseManager::button);
    f("tutorialPanel", &UIPauseManager::tutorialPanel);
    f("modalExitSettingsPanel", &UIPauseManager::modalExitSettingsPanel);
    f("firstSelected", &UIPauseManager::firstSelected);
    f.Method("ToggleWindow", &UIPauseManager::_ToggleWindow);
    f.Method("RestartFromPoint", &UIPauseManager::RestartFromPoint);
    f.Method("RestartLevel", &UIPauseManager::RestartLevel);
    f.Method("ExitMenu", &UIPauseManager::ExitMenu);
    f.Method("ExitGame", &UIPauseManager::ExitGame);
    f.Method("InputSettingsModal", &UIPauseManager::InputSettingsModal);
    f.Method("InputSettingsAnswer", &UIPauseManager::InputSettingsAnswer);
    f.Method("ShowTutorialPanel", &UIPauseManager::ShowTutorialPanel);
    f.Method("HideTutorialPanel", &UIPauseManager::HideTutorialPanel);
    f.Method("LateHide", &UIPauseManager::LateHide);
    f.Method("LateTime", &UIPauseManager::LateTime);
    f.Method("_AdLoadingVisible", &UIPauseManager::_AdLoadingVisible);
}
REGISTER_COMPONENT(UIPauseManager);

namespace {
// Connected once during static initialisation. ToggleWindow looks up manager at each signal, so
// the connection outlives single levels and does nothing when no manager exists.
[[maybe_unused]] const bool pauseConnected = [] {
    LevelSignals::pauseToggled.Connect(&UIPauseManager::ToggleWindow);
    return true;
}();
}  // namespace
