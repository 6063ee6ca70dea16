/*
 * Holds the two points where a dead hero can reappear, reached through one static reference. Awake
 * registers the component, and GetOrCreate builds one if none is registered.
 */
#include "hero/DeathTrecker.h"

#include "platform/core/Codecs.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

// Without a tracker the point is simply dropped.
void DeathTrecker::SetPosition(Vector2 position) {
    if (!deathTrecker) return;
    deathTrecker->_SetPosition(position);
}

void DeathTrecker::_SetPosition(Vector2 position) {
    lastPoint = position;
    // Restarted with each point, so lastTick is the age of lastPoint.
    lastTick = 0;
}

DeathTrecker* DeathTrecker::GetOrCreate() {
    if (deathTrecker) return deathTrecker.get();
    GameObject* go = GameObject::Create("DeathTrecker");
    auto* tracker = go->AddComponent<DeathTrecker>();
    deathTrecker = tracker;
    return tracker;
}

void DeathTrecker::Awake() { deathTrecker = this; }

void DeathTrecker::Update() { lastTick += Time::deltaTime(); }

void DeathTrecker::Reflect(Fields<DeathTrecker>& f) {
    f("checkPoint", &DeathTrecker::checkPoint);
    f.State("lastPoint", &DeathTrecker::lastPoint);
    f.State("lastTick", &DeathTrecker::lastTick);
}
REGISTER_COMPONENT(DeathTrecker);
