/*
 * Moves by `velocity` on each fixed step and is destroyed `life` seconds after Start.
 */
#include "app/sandbox/TestShot.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "world/ShotContact.h"

namespace {
// The variable exists only to run AddKind during static initialisation, which makes objects with a
// TestShot count as shots.
[[maybe_unused]] const bool counted =
    ShotContact::AddKind([](const GameObject& o) { return o.GetComponent<TestShot>() != nullptr; });
}  // namespace

void TestShot::Start() { Destroy(gameObject(), life); }

void TestShot::FixedUpdate() {
    // Velocity is in units per second: 8 with a step of 0.02 s moves 0.16.
    Vector2 step = velocity * Time::fixedDeltaTime();
    transform()->Translate({step.x, step.y, 0});
}

void TestShot::Reflect(Fields<TestShot>& f) {
    f("velocity", &TestShot::velocity);
    f("life", &TestShot::life).Range(0, 1e6);
}
REGISTER_COMPONENT(TestShot);
