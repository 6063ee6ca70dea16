#include "world/FreezingLevel.h"

#include "hero/Character.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "world/FreezingHandler.h"

void FreezingLevel::FixedUpdate() {
    Character* hero = Character::activeCharacter.get();
    if (isInited || !hero) return;
    if (defaultDifficultyIsEasy && defaultDifficultyIsEasy()) {
        Destroy(gameObject());
        isInited = true;
        return;
    }
    if (!hero->GetComponent<FreezingHandler>()) hero->gameObject()->AddComponent<FreezingHandler>();
    isInited = true;
}

void FreezingLevel::Reflect(Fields<FreezingLevel>& f) { f.State("isInited", &FreezingLevel::isInited); }
REGISTER_COMPONENT(FreezingLevel);
