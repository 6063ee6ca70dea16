#include "world/UIParallaxManager.h"

#include "platform/core/Codecs.h"
#include "platform/core/Reflect.h"

void UIParallaxManager::SetPosition(Vector2 position) {
    if (!manager) return;
    manager->startPosition = position;
}

void UIParallaxManager::Clear() {
    if (!manager) return;
}

void UIParallaxManager::Awake() { manager = this; }

void UIParallaxManager::Reflect(Fields<UIParallaxManager>& f) {
    f("startPosition", &UIParallaxManager::startPosition);
}
REGISTER_COMPONENT(UIParallaxManager);
