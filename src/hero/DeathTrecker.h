#pragma once
#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// The level's checkpoint and the hero's last safe point.
class DeathTrecker : public Behaviour {
public:
    Vector2 checkPoint;
    Vector2 lastPoint;
    float lastTick = 0;

    static inline Ref<DeathTrecker> deathTrecker;

    static void SetPosition(Vector2 position);
    void _SetPosition(Vector2 position);
    // The tracker, made as an object named "DeathTrecker" when the level has none.
    static DeathTrecker* GetOrCreate();

    static void Reflect(Fields<DeathTrecker>& f);

protected:
    void Awake() override;
    void Update() override;
};
