#include "ui/UIPauseManager.h"

#include "platform/core/Codecs.h"
#include "platform/core/Reflect.h"

bool UIPauseManager::isPaused() {
    if (!manager || !manager->window) return false;
    if (manager->adLoading && manager->adLoading->activeSelf()) return true;
    return manager->window->activeSelf();
}

void UIPauseManager::SetPaused(bool paused) {
    if (!manager || !manager->window) return;
    manager->window->SetActive(paused);
}

bool UIPauseManager::IsActive() {
    if (!manager) return true;
    bool shown = manager->window && manager->window->activeSelf();
    bool loading = manager->adLoading && manager->adLoading->activeSelf();
    return shown || loading;
}

void UIPauseManager::ToggleWindow() {
    if (!manager || !manager->window) return;
    manager->window->SetActive(!manager->window->activeSelf());
}

void UIPauseManager::Awake() { manager = this; }

void UIPauseManager::Reflect(Fields<UIPauseManager>& f) {
    f("window", &UIPauseManager::window);
    f("adLoading", &UIPauseManager::adLoading);
}
REGISTER_COMPONENT(UIPauseManager);
