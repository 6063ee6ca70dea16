/*
 * Draws a line from this object to endPoint, keeps a collider along it and releases the held body
 * when the rope is cut or destroyed. Start and Update record the end's position for Redraw, which
 * moves line and collider together. OnTriggerEnter2D does the cutting, and once targetRB is gone
 * Update removes the rope object too.
 */
#include "world/TwoPointsRope.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "world/ShotContact.h"

void TwoPointsRope::Start() {
    if (endPoint) {
        lastPoint = endPoint->position();
        lastPointLocal = endPoint->localPosition();
    }
    Redraw();
}

void TwoPointsRope::Update() {
    if (!targetRB) {
        Destroy(gameObject());
        return;
    }
    if (!endPoint) return;
    Vector3 p = endPoint->position();
    // The length is compared squared, so 1e-10 stands for a move of 0.00001 units; a smaller one
    // causes no redraw.
    if ((p - lastPoint).sqrMagnitude() >= 1e-10f) {
        lastPoint = p;
        lastPointLocal = endPoint->localPosition();
        Redraw();
    }
}

void TwoPointsRope::Redraw() {
    if (!rope || !col) return;
    Vector3 from = transform()->position();
    rope->useWorldSpace = true;
    rope->SetPositionCount(2);
    rope->SetPosition(0, from);
    rope->SetPosition(1, lastPoint);
    Transform* ct = col->transform();
    // The line takes world points, but the collider's points are relative to its own transform, so
    // both ends are converted.
    col->SetPoints({Vector2(ct->InverseTransformPoint(from)), Vector2(ct->InverseTransformPoint(lastPoint))});
}

void TwoPointsRope::OnTriggerEnter2D(Collider2D* other) {
    // Only enemies' shots cut ropes; the hero's pass through.
    if (!other || !other->CompareTag("Monster") || !ShotContact::IsShot(other->gameObject())) return;
    if (!targetRB) return;
    targetRB->SetGravityScale(1);
    // The body falls for 1.5 seconds before it is destroyed; the rope object stays until Update
    // finds it gone.
    Destroy(targetRB->gameObject(), 1.5f);
    if (rope) Destroy(rope.get());
    if (col) Destroy(col.get());
    if (joint) Destroy(joint.get());
}

void TwoPointsRope::OnDestroy() {
    // After a cut the body normally goes first, so the reference is empty here and no throw
    // follows.
    if (!targetRB) return;
    // A rope that goes while still holding its body throws it down with a twist.
    Rigidbody2D* target = targetRB.get();
    // The sideways distance sets the twist: a body 2 units to the right gets 50, one straight
    // below gets 0.
    float torque = (target->transform()->position().x - transform()->position().x) * 25;
    target->AddTorque(torque, ForceMode2D::Impulse);
    Vector2 up = target->transform()->up();
    // The push goes against the body's own up direction, so a tilted body is thrown along its
    // tilt, not straight down.
    target->AddForce(up * -10.f, ForceMode2D::Impulse);
    Destroy(target->gameObject(), 1.5f);
}

void TwoPointsRope::Reflect(Fields<TwoPointsRope>& f) {
    f("endPoint", &TwoPointsRope::endPoint);
    f("rope", &TwoPointsRope::rope);
    f("col", &TwoPointsRope::col);
    f.State("lastPoint", &TwoPointsRope::lastPoint);
    f.State("lastPointLocal", &TwoPointsRope::lastPointLocal);
    f("targetRB", &TwoPointsRope::targetRB);
    f("joint", &TwoPointsRope::joint);
    f.Method("Redraw", &TwoPointsRope::Redraw);
}
REGISTER_COMPONENT(TwoPointsRope);
