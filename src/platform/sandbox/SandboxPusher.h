#pragma once
#include "platform/Behaviour.h"
#include "platform/Reflect.h"

class Rigidbody2D;
class AudioSource;

// The sandbox's test box: the arrow keys push it, Space makes it hop with a sound.
class SandboxPusher : public Behaviour {
public:
    float pushForce = 12;
    float hopImpulse = 5;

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

// Tints whatever enters it and gives the colour back when it leaves.
class SandboxRecolour : public Behaviour {
public:
    Color tint{0.3f, 0.9f, 0.4f, 1};
    int inside = 0;

    static void Reflect(Fields<SandboxRecolour>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerExit2D(Collider2D* other) override;

private:
    Color saved = Color::white();
};
