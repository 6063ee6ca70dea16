/*
 * Removes its object after `time`, using one of two clocks chosen in Start. The plain one hands
 * the delay to Destroy once, so a later SetTime has no effect on it. The other sets isInited and
 * lets FixedUpdate count `time` down, where SetTime still changes what is left.
 */
#include "world/SelfDestroy.h"

#include "hero/Hero.h"
#include "level/LevelHolds.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "world/scripts/Links.h"

void SelfDestroy::Start() {
    // Without a hero there is nothing to be far from: the object stays and counts down.
    if (!dontDestroyOnDistance && links::Hero() && links::DistanceToHero(*this) > 12) {
        Destroy(gameObject());
        return;
    }
    if (timeWithPauseController)
        isInited = true;
    else
        Destroy(gameObject(), time);
}

void SelfDestroy::FixedUpdate() {
    if (!isInited) return;
    Character* hero = links::Hero();
    // Time stands still while the hero is missing or locked, or the level is paused.
    if (!hero || Hero::IsLocked(hero) || LevelHolds::Paused()) return;
    time -= Time::fixedDeltaTime();
    if (time <= 0) {
        // Stops the countdown, so Destroy is requested only once from here.
        isInited = false;
        Destroy(gameObject());
    }
}

void SelfDestroy::destroy() { Destroy(gameObject()); }

void SelfDestroy::Reflect(Fields<SelfDestroy>& f) {
    f("time", &SelfDestroy::time).Range(0, 1e6);
    f("dontDestroyOnDistance", &SelfDestroy::dontDestroyOnDistance);
    f("timeWithPauseController", &SelfDestroy::timeWithPauseController);
    f.State("isInited", &SelfDestroy::isInited);
    f.Method("destroy", &SelfDestroy::destroy);
}
REGISTER_COMPONENT(SelfDestroy);
