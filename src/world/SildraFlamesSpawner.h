#pragma once
#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"

// Rains flames around where it was left: a held flame shot every spawnTime within xOffset, for lifeTime.
class SildraFlamesSpawner : public Behaviour {
public:
    float lifeTime = 1;
    float minOffset = 0;
    float spawnTime = 0.5f;
    float spawnDelay = 0;
    float xOffset = 5;
    int damage = 1;
    Template flameBullet;
    Vector2 lastPoint;

    static void Reflect(Fields<SildraFlamesSpawner>& f);

protected:
    void Start() override;
    void Update() override;
};
