/*
 * Writes the shared totalFps into its text on each update, or empties the text while showFPS is
 * off; Start removes the object off Android.
 */
#include "ui/UIAndroidFPS.h"

#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/services/Device.h"

void UIAndroidFPS::Start() {
    if (!Device::IsAndroid()) Destroy(gameObject());
}

void UIAndroidFPS::Update() {
    if (!fps) return;
    fps->text = showFPS ? "FPS: " + std::to_string(totalFps) : "";
}

void UIAndroidFPS::Reflect(Fields<UIAndroidFPS>& f) { f("fps", &UIAndroidFPS::fps); }
REGISTER_COMPONENT(UIAndroidFPS);
