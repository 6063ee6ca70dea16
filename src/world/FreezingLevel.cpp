/*
 * Tries each fixed step until both the hero and the level set-up exist, then decides once and sets
 * `isInited`. An easy level destroys this object without adding a meter.
 */
#include "world/FreezingLevel.h"

#include "hero/CharHandler.h"
#include "hero/Hero.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "world/FreezingHandler.h"

void FreezingLevel::FixedUpdate() {
    Character* hero = Hero::Active();
    CharHandler* setUp = CharHandler::charHandler.get();
    // Waits for the level set-up: the level's own default decides, not the difficulty being played.
    if (isInited || !hero || !setUp) return;
    if (setUp->diffDefault == CharChoice::Difficult::EASY) {
        Destroy(gameObject());
        isInited = true;
        return;
    }
    // A hero who already has a meter keeps it, since a second would add cold and damage twice.
    if (!Hero::ObjectOf(hero)->GetComponent<FreezingHandler>())
        Hero::ObjectOf(hero)->AddComponent<FreezingHandler>();
    isInited = true;
}

void FreezingLevel::Reflect(Fields<FreezingLevel>& f) { f.State("isInited", &FreezingLevel::isInited); }
REGISTER_COMPONENT(FreezingLevel);
