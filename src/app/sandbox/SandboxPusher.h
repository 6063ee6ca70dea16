#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

class Rigidbody2D;
class AudioSource;

// The sandbox's test box: the arrow keys push it up to a top speed, Space makes it hop with a sound.
class SandboxPusher : public Behaviour {
public:
    float pushForce = 12;
    float hopImpulse = 5;
    float maxSpeed = 6;  // along the ground; the walls at the ends keep it in the sandbox

    void Hop() { hopRequested = true; }  // the on-screen button

    static void Reflect(Fields<SandboxPusher>& f);

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

private:
    Ref<Rigidbody2D> body;
    Ref<AudioSource> sound;
    bool hopRequested = false;
};
