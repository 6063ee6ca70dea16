/*
 * Builds a hanging chain from copies of one segment, hangs a cargo on its end and takes it apart
 * when a link is shot. Start may work out the length, then GenerateChain joins each link to the
 * one before. A hit goes from ChainHook to its Chain, which removes that link and tells the Cargo
 * to release its contents.
 */
#include "world/Chain.h"

#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "world/ShotContact.h"

// ---- Chain ----

void Chain::Start() {
    if (autoCalculate && cargo) {
        Vector2 from(transform()->position()), to(cargo->transform()->position());
        // One link per 0.32 units, rounded down: a distance of 5 gives 15 links. Below 0.32 the
        // result is 0 and no chain is built.
        sigments = int(Vector2::Distance(from, to) / 0.32f);
    }
    GenerateChain();
}

void Chain::GenerateChain() {
    if (sigments <= 0) return;
    Rigidbody2D* previous = hook.get();
    for (int i = 0; i < sigments; ++i) {
        GameObject* segment = Instantiate(sigment, transform());
        // A failed copy ends the build; the links made so far stay and the cargo is not attached.
        if (!segment) return;
        segment->name = "Sig: " + std::to_string(i + 1);
        // All start at the chain's origin; the joints pull them into line.
        segment->transform()->SetLocalPosition({0, 0, 0});
        segment->transform()->SetLocalScale({1, 1, 1});
        if (auto* joint = segment->GetComponent<HingeJoint2D>()) {
            // The body is set before Recreate, so the rebuilt joint uses it. With three links the
            // order is hook, 1, 2, 3, cargo.
            joint->connectedBody = previous;
            joint->Recreate();
        }
        // The back reference lets a hit link report to its chain; without it DestroyChain on the
        // link does nothing.
        if (auto* link = segment->GetComponent<ChainHook>()) link->parentChain = this;
        auto* body = segment->GetComponent<Rigidbody2D>();
        if (i < sigments - 1) {
            previous = body;
        } else if (cargo && body) {
            cargo->ConnectAtLastChain(body);
        }
    }
}

void Chain::DestroyChain(ChainHook* link) {
    // Only the cut link is destroyed; the others stay in place with their joints.
    if (link) Destroy(link->gameObject());
    if (cargo) cargo->OnChainDestroy();
    Log::Info("BulletEnter!");
}

void Chain::Reflect(Fields<Chain>& f) {
    f("hook", &Chain::hook);
    f("sigment", &Chain::sigment);
    f("autoCalculate", &Chain::autoCalculate);
    f("sigments", &Chain::sigments).Range(0, 1000);
    f("cargo", &Chain::cargo);
    f.Method("GenerateChain", &Chain::GenerateChain);
}
REGISTER_COMPONENT(Chain);

// ---- ChainHook ----

void ChainHook::OnTriggerEnter2D(Collider2D* other) {
    // Any shot cuts a chain, the hero's as well as an enemy's.
    if (other && ShotContact::IsShot(other->gameObject())) DestroyChain();
}

void ChainHook::DestroyChain() {
    if (parentChain) parentChain->DestroyChain(this);
}

void ChainHook::Reflect(Fields<ChainHook>& f) {
    f("parentChain", &ChainHook::parentChain);
    f.Method("DestroyChain", &ChainHook::DestroyChain);
}
REGISTER_COMPONENT(ChainHook);

// ---- Cargo ----

void Cargo::ConnectAtLastChain(Rigidbody2D* body) {
    auto* joint = gameObject()->AddComponent<HingeJoint2D>();
    // Turned off before the anchors are set, so that connectedAnchor keeps the value given here
    // instead of being computed.
    joint->autoConfigureConnectedAnchor = false;
    joint->connectedBody = body;
    joint->anchor = {0, 0};
    joint->connectedAnchor = {0, distanceFromEnd};
    joint->Recreate();
}

void Cargo::OnChainDestroy() {
    // The contents are released below at once, a second before LateDestroy, so they are no longer
    // under the object it destroys.
    if (lateDestroy) Invoke("LateDestroy", 1);
    if (!cargoBay) return;
    // Works on a list of its own, because detaching an item changes the bay's children during the
    // loop.
    std::vector<Transform*> items = cargoBay->children();
    for (Transform* item : items) item->SetParent(nullptr, true);
}

void Cargo::LateDestroy() {
    // Destroys the parent and everything under it, this cargo included. A cargo without a parent
    // stays.
    if (Transform* parent = transform()->parent()) Destroy(parent->gameObject());
}

void Cargo::Reflect(Fields<Cargo>& f) {
    f("distanceFromEnd", &Cargo::distanceFromEnd);
    f("cargoBay", &Cargo::cargoBay);
    f("lateDestroy", &Cargo::lateDestroy);
    f.Method("OnChainDestroy", &Cargo::OnChainDestroy);
    f.Method("LateDestroy", &Cargo::LateDestroy);
}
REGISTER_COMPONENT(Cargo);
