/*
 * Gives the canvas on its own object a camera found beneath the active hero. Update polls each
 * frame until the hero reference is filled, then returns at once for as long as that reference
 * holds.
 */
#include "hero/CharacterCameraHandler.h"

#include "hero/Character.h"
#include "platform/core/Codecs.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/render/Camera.h"

void CharacterCameraHandler::Start() { canvas = GetComponent<Canvas>(); }

void CharacterCameraHandler::Update() {
    if (character) return;
    character = Character::activeCharacter;
    Character* hero = character.get();
    if (!hero || !canvas) return;
    // A camera on the hero's own object is passed over; the first one found on another object is
    // taken.
    for (Camera* camera : hero->gameObject()->GetComponentsInChildren<Camera>(true))
        if (camera->gameObject() != hero->gameObject()) {
            canvas->worldCamera = camera;
            break;
        }
}

void CharacterCameraHandler::Reflect(Fields<CharacterCameraHandler>& f) {
    f("canvas", &CharacterCameraHandler::canvas);
    f("character", &CharacterCameraHandler::character);
}
REGISTER_COMPONENT(CharacterCameraHandler);
