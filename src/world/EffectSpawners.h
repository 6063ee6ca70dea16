#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"

// Makes one effect at a point every `time` seconds, the first a little early or late.
class EffectSpawner : public Behaviour {
public:
    Ref<Transform> spawnPoint;
    Template effect;
    float scaleMult = 1;
    bool cycled = true;
    float time = 1;
    float delay = 0;
    bool useRandomLate = true;
    float randomLateTime = 0.5f;

    static void Reflect(Fields<EffectSpawner>& f);

protected:
    void Awake() override;
    void Update() override;
};

// Makes a random effect at a random point, never the same point twice running.
class EffectsSpawner : public Behaviour {
public:
    std::vector<Ref<Transform>> points;
    std::vector<Template> effects;
    bool asChild = false;
    float time = 0;
    float delay = 0;
    float offset = 0;
    std::string keyWord;
    int animatorVars = 0;
    int lastPoint = 0;

    // The point to use next; `lastPoint` is the one used before.
    static int DrawPoint(int count, int lastPoint);

    static void Reflect(Fields<EffectsSpawner>& f);

protected:
    void Update() override;
};
