#include "app/sandbox/SandboxPusher.h"

#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

void SandboxPusher::Reflect(Fields<SandboxPusher>& f) {
    f("pushForce", &SandboxPusher::pushForce);
    f("hopImpulse", &SandboxPusher::hopImpulse);
    f("maxSpeed", &SandboxPusher::maxSpeed);
    f.Method("Hop", &SandboxPusher::Hop);
}
REGISTER_COMPONENT(SandboxPusher);

void SandboxPusher::Awake() {
    body = GetComponent<Rigidbody2D>();
    sound = GetComponent<AudioSource>();
}

void SandboxPusher::Update() {
    // Key edges are read per frame; the push itself waits for the step.
    if (Input::GetKeyDown(KeyCode::Space)) hopRequested = true;
}

void SandboxPusher::FixedUpdate() {
    if (!body) return;
    float dir =
        (Input::GetKey(KeyCode::RightArrow) ? 1.f : 0.f) - (Input::GetKey(KeyCode::LeftArrow) ? 1.f : 0.f);
    // Held keys stop pushing at the top speed (a step's push past it is taken back at the next step);
    // pushing against the motion always brakes.
    Vector2 v = body->velocity();
    if (std::abs(v.x) > maxSpeed) body->SetVelocity({std::copysign(maxSpeed, v.x), v.y});
    if (dir != 0 && dir * v.x < maxSpeed) body->AddForce({dir * pushForce, 0});
    if (hopRequested) {
        hopRequested = false;
        body->AddForce({0, hopImpulse}, ForceMode2D::Impulse);
        if (sound) sound->Play();
    }
}
