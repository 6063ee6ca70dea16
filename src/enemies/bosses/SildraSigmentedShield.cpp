/*
 * Turns the ring and lists the points of its segments. Update rotates shieldCircle about its local
 * z axis; GetSigmentedVectors asks each live segment for its point at the moment of the call.
 */
#include "enemies/bosses/SildraSigmentedShield.h"

#include "enemies/bosses/SildraShieldSigment.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

std::vector<Vector3> SildraSigmentedShield::GetSigmentedVectors() const {
    std::vector<Vector3> points;
    points.reserve(sigments.size());
    // Gaps close up, so an index in the result need not match the one in sigments.
    for (const Ref<SildraShieldSigment>& s : sigments)
        if (s) points.push_back(s->GetLeftSide());
    return points;
}

void SildraSigmentedShield::Update() {
    if (!shieldCircle) return;
    Transform* circle = shieldCircle->transform();
    Vector3 e = circle->localEulerAngles();
    // Degrees per second: a speed of 1 needs 360 seconds for a full turn.
    circle->SetLocalEulerAngles({e.x, e.y, e.z + rotationSpeed * Time::deltaTime()});
}

void SildraSigmentedShield::Reflect(Fields<SildraSigmentedShield>& f) {
    f("shieldCircle", &SildraSigmentedShield::shieldCircle);
    f("rotationSpeed", &SildraSigmentedShield::rotationSpeed);
    f("sigments", &SildraSigmentedShield::sigments);
}
REGISTER_COMPONENT(SildraSigmentedShield);
