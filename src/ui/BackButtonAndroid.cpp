/*
 * Checks for a fresh Escape press in every Update and quits, but only on Android, so the key does
 * nothing here elsewhere.
 */
#include "ui/BackButtonAndroid.h"

#include "platform/core/Reflect.h"
#include "platform/input/Input.h"
#include "platform/services/Device.h"

void BackButtonAndroid::Update() {
    if (Device::IsAndroid() && Input::GetKeyDown(KeyCode::Escape)) Device::Quit();
}

void BackButtonAndroid::Reflect(Fields<BackButtonAndroid>& /*f*/) {}
REGISTER_COMPONENT(BackButtonAndroid);
