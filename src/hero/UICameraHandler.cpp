/*
 * Points a canvas at the hero's current camera on each update, so a camera change needs no notice.
 * The hero and canvas are looked up whenever their references are empty, and nothing is set until
 * both exist.
 */
#include "hero/UICameraHandler.h"

#include "hero/Character.h"
#include "platform/core/Codecs.h"
#include "platform/core/Reflect.h"

void UICameraHandler::Update() {
    if (!character) character = Character::activeCharacter;
    if (!canvas) canvas = GetComponent<Canvas>();
    Character* hero = character.get();
    Canvas* c = canvas.get();
    if (!hero || !c) return;
    c->planeDistance = 100;
    if (!switchCamera)
        c->worldCamera = hero->characterCamera;
    else if (hero->tempCamera)
        c->worldCamera = hero->tempCamera;
}

void UICameraHandler::Reflect(Fields<UICameraHandler>& f) {
    f("switchCamera", &UICameraHandler::switchCamera);
    f("character", &UICameraHandler::character);
    f("canvas", &UICameraHandler::canvas);
}
REGISTER_COMPONENT(UICameraHandler);
