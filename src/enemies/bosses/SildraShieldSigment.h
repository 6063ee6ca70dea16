#pragma once
#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

class SildraSigmentedShield;
class SpriteRenderer;

// One segment of Sildra's shield: it stops two shield destroyers, fading to half after the first and out
// after the second, and from then on lets them pass.
class SildraShieldSigment : public Behaviour {
public:
    int health = 2;
    Ref<SpriteRenderer> spRenderer;
    Ref<SildraSigmentedShield> parentShield;

    // Where a ring sword starts: the segment's outer end, the other end when its sprite is flipped.
    Vector3 GetLeftSide() const;

    static void Reflect(Fields<SildraShieldSigment>& f);

protected:
    void Awake() override;
    void OnTriggerEnter2D(Collider2D* other) override;
};
