/*
 * Samples an object's 2D movement at intervals in the physics step and draws the latest sample
 * each frame, except on Android.
 */
#include "ui/RealVelocity.h"

#include <cmath>

#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/services/Device.h"
#include "platform/ui/DebugOverlay.h"

void RealVelocity::FixedUpdate() {
    delay -= Time::fixedDeltaTime();
    if (delay > 0) return;
    // The delay starts at 0 by default, so the first step samples at once, measuring from the
    // initial lastPosition.
    delay = interval;
    Vector3 p = transform()->position();
    Vector2 now{p.x, p.y};
    Vector2 d = now - lastPosition;
    // A move of (0.3, 0.4) gives 0.5, displayed as 50.
    velocity = std::sqrt(d.x * d.x + d.y * d.y);
    lastPosition = now;
}

void RealVelocity::Update() {
    if (Device::IsAndroid()) return;
    // The distance of the last interval, times 100: not a speed per second.
    long shown = std::lrint(double(velocity) * 100);
    DebugOverlay::Label({0, 200}, "Real Velocity: " + std::to_string(shown));
}

void RealVelocity::Reflect(Fields<RealVelocity>& f) {
    f("lastPosition", &RealVelocity::lastPosition);
    f("velocity", &RealVelocity::velocity);
    f("interval", &RealVelocity::interval);
    f("delay", &RealVelocity::delay);
}
REGISTER_COMPONENT(RealVelocity);
