/*
 * Repeats a spawn on a timer: FixedUpdate chooses the place, counts _delay down and creates the
 * object with its optional effects. The newest object is remembered, both to mark where it was at
 * the next spawn and to hold the timer while it exists, if dontSpawnBeforeDead is set.
 */
#include "enemies/SpawnableItem.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "services/common/SmartMath.h"

int SpawnableItem::DrawPoint() {
    // The caller makes sure the list is not empty; a count of 0 would end in a division by zero
    // below.
    int count = int(randomPointsList.size());
    // A single point is the only choice, even when it was the last one.
    if (count == 1) return 0;
    // The draw must differ from the last point; bounded, so a run of equal draws cannot hold the step.
    for (int tries = 0; tries < 64; ++tries) {
        int id = SmartMath::GetRandom(0, float(count - 1));
        if (id != lastRandomID) return id;
    }
    // Falls back to the next point in a ring: after 2 of 3 points comes (2 + 1) % 3 = 0.
    return (lastRandomID + 1) % count;
}

void SpawnableItem::FixedUpdate() {
    // The countdown stands still too, so the full delay starts only after the object is gone.
    if (dontSpawnBeforeDead && spawnedObject) return;
    Vector3 at = transform()->position();
    if (randomPosition && !randomPointsList.empty()) {
        // A point is drawn on steps without a spawn as well; only the draw of the spawning step
        // counts.
        lastRandomID = DrawPoint();
        if (Transform* point = randomPointsList[size_t(lastRandomID)].get()) at = point->position();
    }
    _delay -= Time::deltaTime();
    if (_delay >= 0) return;
    _delay = delay;
    if (riseEffect)
        if (GameObject* rise = Instantiate(riseEffect, at)) Destroy(rise, 1);
    // Must run before spawnedObject is overwritten, since it marks the place of the previous
    // object.
    if (downEffect && spawnedObject)
        if (GameObject* down = Instantiate(downEffect, spawnedObject->transform()->position()))
            Destroy(down, 1);
    spawnedObject = Instantiate(objectToSpawn, at);
    // A lifeTime of 0 leaves the object in place.
    if (spawnedObject && lifeTime > 0) Destroy(spawnedObject.get(), lifeTime);
    if (oneSpawn) Destroy(gameObject());
}

void SpawnableItem::Reflect(Fields<SpawnableItem>& f) {
    f("objectToSpawn", &SpawnableItem::objectToSpawn);
    f("delay", &SpawnableItem::delay);
    f("_delay", &SpawnableItem::_delay);
    f("lifeTime", &SpawnableItem::lifeTime);
    f("oneSpawn", &SpawnableItem::oneSpawn);
    f("dontSpawnBeforeDead", &SpawnableItem::dontSpawnBeforeDead);
    f("randomPosition", &SpawnableItem::randomPosition);
    f("randomPointsList", &SpawnableItem::randomPointsList);
    f("lastRandomID", &SpawnableItem::lastRandomID);
    f("riseEffect", &SpawnableItem::riseEffect);
    f("downEffect", &SpawnableItem::downEffect);
    f("spawnedObject", &SpawnableItem::spawnedObject);
}
REGISTER_COMPONENT(SpawnableItem);
