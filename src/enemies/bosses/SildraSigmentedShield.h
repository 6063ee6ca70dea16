#pragma once
#include <vector>

#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

class SildraShieldSigment;

// Sildra's stage-three shield: a ring of segments turning slowly around her; the ring's sword volleys start
// from the segments.
class SildraSigmentedShield : public Behaviour {
public:
    Ref<GameObject> shieldCircle;
    float rotationSpeed = 1;
    std::vector<Ref<SildraShieldSigment>> sigments;

    // One point a segment, in ring order; a segment that is gone gives none.
    std::vector<Vector3> GetSigmentedVectors() const;

    static void Reflect(Fields<SildraSigmentedShield>& f);

protected:
    void Update() override;
};
