#include "world/FreezingLevel.h"

#include "hero/CharHandler.h"
#include "hero/Character.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "world/FreezingHandler.h"

void FreezingLevel::FixedUpdate() {
    Character* hero = Character::activeCharacter.get();
    CharHandler* setUp = CharHandler::charHandler.get();
    // Waits for the level set-up: the level's own default decides, not the difficulty being played.
    if (isInited || !hero || !setUp) return;
    if (setUp->diffDefault == CharChoice::Difficult::EASY) {
        Destroy(gameObject());
        isInited = true;
        return;
    }
    if (!hero->GetComponent<FreezingHandler>()) hero->gameObject()->AddComponent<FreezingHandler>();
    isInited = true;
}

void FreezingLevel::Reflect(Fields<FreezingLevel>& f) { f.State("isInited", &FreezingLevel::isInited); }
REGISTER_COMPONENT(FreezingLevel);
