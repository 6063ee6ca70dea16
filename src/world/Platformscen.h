#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Transform.h"

// The older platform: travels toward the one waypoint a hook chose and carries what stands in its trigger.
class Platformscen : public Behaviour {
public:
    std::vector<Ref<Transform>> waypoints;
    int ID = 0;
    bool ignoreCharacterInfluence = false;
    float speed = 0.8f;
    bool inverted = false;
    float catchTime = 0.5f;
    float catchDelay = 0.1f;

    static inline bool initedStaticArea = false;

    static void RestartPoints();
    void RestartPoint();
    // Steps the target one waypoint on, turning round at either end of the list.
    void HandleWaypoint(int ID);

    static void Reflect(Fields<Platformscen>& f);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerStay2D(Collider2D* other) override;
    void OnTriggerExit2D(Collider2D* other) override;
};
