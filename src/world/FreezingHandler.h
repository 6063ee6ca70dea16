#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "world/FirepitHandler.h"

// The hero's cold meter: rises in the cold, falls by a fire, hurts in growing steps when full.
class FreezingHandler : public Behaviour {
public:
    static inline Ref<FreezingHandler> freezingHandler;

    float _currentFreezingLevel = 0;
    float freezingLevelToDamage = 100;
    float freezingSpeed = 4;
    int realTime = 1;
    float timer = 1;
    int damage = 5;
    float TIMER_TICK = 5;
    std::vector<Ref<FirepitHandler>> firepitList;

    float currentFreezingLevel() const { return _currentFreezingLevel; }
    void currentFreezingLevel(float value);

    static void Reflect(Fields<FreezingHandler>& f);

protected:
    void Awake() override;
    void FixedUpdate() override;
};
