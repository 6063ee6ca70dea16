#pragma once
#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// A plain shot for the development scenes: flies straight, counts as a shot for props, and goes after its
// life. Tag it "Monster" to play an enemy's shot.
class TestShot : public Behaviour {
public:
    Vector2 velocity{8, 0};
    float life = 3;

    static void Reflect(Fields<TestShot>& f);

protected:
    void Start() override;
    void FixedUpdate() override;
};
