#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"

// Creates an object from a template again and again, here or at a random point of a list.
class SpawnableItem : public Behaviour {
public:
    Template objectToSpawn;
    float delay = 0;
    float _delay = 0;
    float lifeTime = 0;
    bool oneSpawn = false;
    bool dontSpawnBeforeDead = false;
    bool randomPosition = false;
    std::vector<Ref<Transform>> randomPointsList;
    Template riseEffect;
    Template downEffect;

    GameObject* spawned() const { return spawnedObject.get(); }

    static void Reflect(Fields<SpawnableItem>& f);

protected:
    void FixedUpdate() override;

private:
    int lastRandomID = 0;
    Ref<GameObject> spawnedObject;

    int DrawPoint();
};
