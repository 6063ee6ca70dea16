#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// A shot against Sildra's shield: it spins, turns to her and flies straight; a segment stops it, and the
// first to reach her knocks her down.
class SildraShieldDestroyer : public Behaviour {
public:
    bool inited = false;
    float initTime = 0;
    float panicTime = 0;
    float speed = 7.5f;

    static void Reflect(Fields<SildraShieldDestroyer>& f);

protected:
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D* other) override;

private:
    void Vanish();
};
