/*
 * Hides the active hero at the start and offers hooks that show or toggle the hero, or raise the
 * level-end signal. The hero is looked up on each call, and without one nothing is changed.
 */
#include "world/OfChar.h"

#include "hero/Hero.h"
#include "level/LevelSignals.h"
#include "platform/core/Reflect.h"

void OfChar::Start() {
    if (Character* hero = Hero::Active()) Hero::HidePlayer(hero, true);
}

void OfChar::onchar() {
    if (Character* hero = Hero::Active()) Hero::HidePlayer(hero, false);
}

void OfChar::OncharCam() {
    if (Character* hero = Hero::Active()) Hero::ToggleHide(hero);
}

void OfChar::onstartstatistick() { LevelSignals::levelEndOpened(); }

void OfChar::Reflect(Fields<OfChar>& f) {
    f.Method("onchar", &OfChar::onchar);
    f.Method("OncharCam", &OfChar::OncharCam);
    f.Method("onstartstatistick", &OfChar::onstartstatistick);
}
REGISTER_COMPONENT(OfChar);
