/*
 * Two small physics behaviours for trying out input, forces, sound and triggers. The pusher
 * collects hop requests from the keyboard or from Hop and spends them in the next fixed step,
 * together with the force from the arrow keys. The recolourer works from trigger events and counts
 * entries, so that it knows when the last one has left.
 */
#include "platform/sandbox/SandboxPusher.h"

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Components.h"

void SandboxPusher::Reflect(Fields<SandboxPusher>& f) {
    f("pushForce", &SandboxPusher::pushForce);
    f("hopImpulse", &SandboxPusher::hopImpulse);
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
    // Both arrows held give 1 - 1 = 0, so no force is added.
    float dir =
        (Input::GetKey(KeyCode::RightArrow) ? 1.f : 0.f) - (Input::GetKey(KeyCode::LeftArrow) ? 1.f : 0.f);
    if (dir != 0) body->AddForce({dir * pushForce, 0});
    if (hopRequested) {
        // Clearing the flag makes one request give one impulse, however many steps follow; several
        // presses before a step merge into one hop.
        hopRequested = false;
        body->AddForce({0, hopImpulse}, ForceMode2D::Impulse);
        if (sound) sound->Play();
    }
}

void SandboxRecolour::Reflect(Fields<SandboxRecolour>& f) {
    f("tint", &SandboxRecolour::tint);
    f("inside", &SandboxRecolour::inside);
}
REGISTER_COMPONENT(SandboxRecolour);

void SandboxRecolour::OnTriggerEnter2D(Collider2D* other) {
    auto* sprite = other->gameObject()->GetComponent<SpriteRenderer>();
    if (!sprite) return;
    if (inside++ == 0) saved = sprite->color;
    sprite->color = tint;
}

void SandboxRecolour::OnTriggerExit2D(Collider2D* other) {
    auto* sprite = other->gameObject()->GetComponent<SpriteRenderer>();
    // An exit with no counted entry is ignored, which keeps the count from going below zero.
    if (!sprite || inside == 0) return;
    if (--inside == 0) sprite->color = saved;
}
