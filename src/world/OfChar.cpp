#include "world/OfChar.h"

#include "hero/Character.h"
#include "level/LevelSignals.h"
#include "platform/core/Reflect.h"

void OfChar::Start() {
    if (Character* hero = Character::activeCharacter.get()) hero->HidePlayer(true);
}

void OfChar::onchar() {
    if (Character* hero = Character::activeCharacter.get()) hero->HidePlayer(false);
}

void OfChar::OncharCam() {
    if (Character* hero = Character::activeCharacter.get()) hero->ToggleHide();
}

void OfChar::onstartstatistick() { LevelSignals::levelEndOpened(); }

void OfChar::Reflect(Fields<OfChar>& f) {
    f.Method("onchar", &OfChar::onchar);
    f.Method("OncharCam", &OfChar::OncharCam);
    f.Method("onstartstatistick", &OfChar::onstartstatistick);
}
REGISTER_COMPONENT(OfChar);
