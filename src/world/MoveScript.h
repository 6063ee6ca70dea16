#pragma once
#include <vector>

#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Transform.h"

// A mover driven through its physics body along waypoints, carrying whatever enters its trigger.
class MoveScript : public Behaviour {
public:
    std::vector<Ref<Transform>> waypoints;
    int ID = 0;
    Vector2 movement;
    // Set by the legacy weapon on the shots it fires; the mover itself reads neither.
    Vector2 direction{-1, 0};
    Vector2 speed{10, 0};

    static void Reflect(Fields<MoveScript>& f);

protected:
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerExit2D(Collider2D* other) override;
};
