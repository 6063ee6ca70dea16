/*
 * Simulates a water surface as a row of heights and draws it as a line. Start sizes the arrays
 * from the distance between the two markers, a trigger contact presses a dent into vertex, and
 * FixedUpdate spreads it. A size of 0 marks a wave without a surface, and the other methods then
 * return at once.
 */
#include "world/Wave.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/base/Mathf.h"
#include "platform/core/Codecs.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"

void Wave::Start() {
    size = 0;
    if (APoint && BPoint) {
        Vector3 a = APoint->position(), b = BPoint->position();
        // Markers 10 units apart give 50 points, which span 49 steps or 9.8 units.
        size = Mathf::RoundToInt(std::hypot(a.x - b.x, a.y - b.y) / STEP_PER_VERTEX);
    }
    if (size < 2) {
        // The markers leave no room for a surface; a ripple needs two points at least.
        Log::Warning("Wave \"" + name() + "\": its markers give fewer than two points, no water surface");
        size = 0;
        return;
    }
    newHeight.assign(size_t(size), 0.f);
    velocity.assign(size_t(size), 0.f);
    vertex.resize(size_t(size));
    Vector3 p = transform()->position();
    if (waterInLine) waterInLine->SetPositionCount(size);
    for (int i = 0; i < size; ++i) {
        vertex[size_t(i)] = {float(i) * STEP_PER_VERTEX, 0, 0};
        if (waterInLine) waterInLine->SetPosition(i, {p.x + vertex[size_t(i)].x, p.y, p.z});
    }
    if (lineCollider) {
        lineCollider->points = {{vertex.front().x, 0}, {vertex.back().x, 0}};
        lineCollider->Refresh();
    }
}

void Wave::OnTriggerEnter2D(Collider2D* other) {
    if (size < 2 || !other || !other->CompareTag("Character")) return;
    float x = other->transform()->position().x;
    int i = Mathf::RoundToInt((x - transform()->position().x) / STEP_PER_VERTEX);
    // The dent covers five points and must leave both end points alone: with 50 points, i may run
    // from 3 to 46.
    if (!(2 < i && i < size - 3)) return;
    const float dent[] = {-0.1f, -0.15f, -0.2f, -0.15f, -0.1f};
    for (int k = 0; k < 5; ++k) vertex[size_t(i - 2 + k)].y = dent[k];
}

void Wave::FixedUpdate() {
    if (size < 2) return;
    const float step = Time::fixedDeltaTime();
    // All averages are taken before any height changes, so the result does not depend on
    // direction. The ends are left out and stay at 0.
    for (int i = 1; i < size - 1; ++i)
        newHeight[size_t(i)] = (vertex[size_t(i - 1)].y + vertex[size_t(i)].y + vertex[size_t(i + 1)].y) / 3;
    // At a fixed step of 0.02 and timeScale 50 this is exactly 1; longer steps are capped there.
    const float factor = std::min(step * timeScale, 1.f);
    Vector3 p = transform()->position();
    for (int j = 0; j < size; ++j) {
        auto k = size_t(j);
        // A point at -0.2 between two at -0.15 averages -0.167, gains a velocity of 0.033 and ends
        // at about -0.133.
        velocity[k] = (velocity[k] + newHeight[k] - vertex[k].y) * velocityDamping;
        newHeight[k] += factor * velocity[k];
        vertex[k].y = newHeight[k];
        if (waterInLine) waterInLine->SetPosition(j, {p.x + vertex[k].x, p.y + vertex[k].y, p.z});
    }
}

void Wave::Reflect(Fields<Wave>& f) {
    f.State("size", &Wave::size);
    f.State("newHeight", &Wave::newHeight);
    f.State("velocity", &Wave::velocity);
    f("APoint", &Wave::APoint);
    f("BPoint", &Wave::BPoint);
    f("lineCollider", &Wave::lineCollider);
    f("waterInLine", &Wave::waterInLine);
}
REGISTER_COMPONENT(Wave);
