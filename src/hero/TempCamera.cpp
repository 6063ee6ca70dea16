/*
 * Puts a scene camera in the active hero's tempCamera slot and takes it out again on disable,
 * fading the screen at both changes. The slot holds one camera, so a newcomer switches off the
 * object of the one before it. Without an active hero neither change nor fade takes place.
 */
#include "hero/TempCamera.h"

#include "hero/Character.h"
#include "level/LevelLinks.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/render/Camera.h"

void TempCamera::Start() {
    if (riseOnAwake) TakeOver();
}

void TempCamera::OnEnable() {
    // Start and OnEnable test opposite values of riseOnAwake, so a first enable doesn't take over
    // twice.
    if (!riseOnAwake) TakeOver();
}

void TempCamera::TakeOver() {
    Character* hero = Character::activeCharacter.get();
    if (!hero) return;
    // Done before the slot is overwritten, as the slot is the way to reach the old camera.
    if (hero->tempCamera && hero->tempCamera != tempCamera) hero->tempCamera->gameObject()->SetActive(false);
    hero->tempCamera = tempCamera;
    Fade();
}

void TempCamera::OnDisable() {
    Character* hero = Character::activeCharacter.get();
    if (!hero) return;
    // Clears the slot only while it still holds this camera; one that has been replaced must not
    // remove its successor.
    if (hero->tempCamera && hero->tempCamera == tempCamera) hero->tempCamera.Reset();
    Fade();
}

void TempCamera::Fade() {
    if (dontUseShadow) return;
    if (overrideShadow) {
        LevelLinks::ShowShadow(shadowSpeed);
        LevelLinks::HideShadow(shadowExit, hideShadow);
    } else {
        // Default fade: up at speed 100, then away at speed 1.5 after a delay of 0.1.
        LevelLinks::ShowShadow(100);
        LevelLinks::HideShadow(1.5f, 0.1f);
    }
}

void TempCamera::OnStatistick() { LevelLinks::TriggerNextLevel(); }

void TempCamera::Onchar() {
    if (Character* hero = Character::activeCharacter.get()) hero->HidePlayer(false);
}

void TempCamera::Ofchar() {
    if (Character* hero = Character::activeCharacter.get()) hero->HidePlayer(true);
}

void TempCamera::Reflect(Fields<TempCamera>& f) {
    f("tempCamera", &TempCamera::tempCamera);
    f("dontUseShadow", &TempCamera::dontUseShadow);
    f("overrideShadow", &TempCamera::overrideShadow);
    f("riseOnAwake", &TempCamera::riseOnAwake);
    f("shadowSpeed", &TempCamera::shadowSpeed);
    f("shadowExit", &TempCamera::shadowExit);
    f("hideShadow", &TempCamera::hideShadow);
    f.Method("OnStatistick", &TempCamera::OnStatistick);
    f.Method("Onchar", &TempCamera::Onchar);
    f.Method("Ofchar", &TempCamera::Ofchar);
}
REGISTER_COMPONENT(TempCamera);
