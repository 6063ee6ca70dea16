/*
 * Runs the cold meter in fixed steps: a living, unlocked hero gains cold away from fires and loses
 * it near one. `Awake` gathers the fire pits once, so `FixedUpdate` only measures distances. When
 * the level is full, `timer` spaces the hits and `realTime` scales them.
 */
#include "world/FreezingHandler.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "hero/Hero.h"
#include "level/LevelSignals.h"
#include "platform/core/Codecs.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

void FreezingHandler::currentFreezingLevel(float value) {
    // The stored level keeps its fraction; the signal gets it cut to a whole number, so 41.9 is
    // shown as 41.
    _currentFreezingLevel = std::clamp(value, 0.f, freezingLevelToDamage);
    LevelSignals::freezingShown(int(_currentFreezingLevel));
}

void FreezingHandler::Awake() {
    freezingHandler = this;
    firepitList.clear();
    for (FirepitHandler* pit : FindObjectsOfType<FirepitHandler>()) firepitList.push_back(pit);
}

void FreezingHandler::FixedUpdate() {
    Character* hero = Hero::Of(gameObject());
    if (!hero) hero = Hero::Active();
    if (!hero || Hero::IsDead(hero) || Hero::IsLocked(hero)) return;
    // Without the bar the player would only learn of the cold from its damage.
    LevelSignals::freezingBarOpened();
    const float step = Time::fixedDeltaTime();
    Vector3 p = transform()->position();
    bool near = std::any_of(firepitList.begin(), firepitList.end(), [&](const Ref<FirepitHandler>& pit) {
        if (!pit) return false;
        Vector3 q = pit->transform()->position();
        return std::hypot(q.x - p.x, q.y - p.y) <= 2.f;
    });
    // A fire restarts both the wait and the growth of the damage.
    if (near) {
        timer = 1;
        realTime = 1;
    }
    // With the defaults the level fills in 25 seconds (4 a second) and empties in 6.25 (16 a
    // second).
    currentFreezingLevel(_currentFreezingLevel + step * freezingSpeed * (near ? -4.f : 1.f));
    if (_currentFreezingLevel < freezingLevelToDamage) return;
    timer -= step;
    if (timer <= 0) {
        // Raised before the hit, so with the defaults the first hit is 2 * 5 = 10, then 15, then
        // 20.
        realTime = realTime < std::numeric_limits<int>::max() ? realTime + 1 : realTime;
        timer = TIMER_TICK;
        // Multiplied as `long long` and capped, because the product may not fit an `int`.
        long long amount = std::min<long long>((long long)realTime * damage, std::numeric_limits<int>::max());
        Hero::CutHealth(hero, int(amount), true);
    }
}

void FreezingHandler::Reflect(Fields<FreezingHandler>& f) {
    f.State("currentFreezingLevel", &FreezingHandler::_currentFreezingLevel);
    f("freezingLevelToDamage", &FreezingHandler::freezingLevelToDamage);
    f("freezingSpeed", &FreezingHandler::freezingSpeed);
    f.State("realTime", &FreezingHandler::realTime);
    f.State("timer", &FreezingHandler::timer);
    f("damage", &FreezingHandler::damage);
    f("TIMER_TICK", &FreezingHandler::TIMER_TICK);
}
REGISTER_COMPONENT(FreezingHandler);
