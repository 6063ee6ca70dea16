/*
 * Runs three independent props. CollapseChilds and DetachByTime both empty a parent of its
 * children: the first on a touch, turning them into falling bodies, the second on a timer, after
 * which the parent itself goes. AngleBlock corrects its own transform on fixed steps.
 */
#include "world/PhysicsProps.h"

#include <cmath>

#include "platform/base/Mathf.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody2D.h"
#include "world/scripts/Links.h"

namespace {
// Brings an angle into -180..180, so 350 becomes -10 and can be compared with a limit on either
// side of zero.
float SignedAngle(float degrees) {
    float a = std::fmod(degrees, 360.f);
    if (a > 180) a -= 360;
    if (a < -180) a += 360;
    return a;
}
}  // namespace

void CollapseChilds::OnTriggerEnter2D(Collider2D* other) {
    // The hero's touch and any shot both bring it down.
    if (links::IsHero(other) || links::IsShot(other)) Collapse();
}

void CollapseChilds::Collapse() {
    if (!target) return;
    // A copy, since SetParent takes each child out of the parent's list during the loop.
    std::vector<Transform*> children = target->children();
    for (Transform* child : children) {
        child->SetParent(nullptr, true);
        if (auto* body = child->GetComponent<Rigidbody2D>()) body->SetBodyType(RigidbodyType2D::Dynamic);
        Destroy(child->gameObject(), 3);
    }
}

void CollapseChilds::Reflect(Fields<CollapseChilds>& f) {
    f("target", &CollapseChilds::target);
    f.Method("Collapse", &CollapseChilds::Collapse);
}
REGISTER_COMPONENT(CollapseChilds);

void AngleBlock::FixedUpdate() {
    Vector3 euler = transform()->localEulerAngles();
    float z = SignedAngle(euler.z);
    if (std::fabs(z) < angleLimit) return;
    float goal = z >= 0 ? angleLimit : -angleLimit;
    float t = Mathf::Clamp01(10 * Time::fixedDeltaTime());
    // Covers a share t of the remaining excess per step, so the tilt eases back without a snap.
    // With a limit of 15, z = 30 and a step of 0.02, t is 0.2 and z becomes 27.
    euler.z = z + SignedAngle(goal - z) * t;
    transform()->SetLocalEulerAngles(euler);
}

void AngleBlock::Reflect(Fields<AngleBlock>& f) { f("angleLimit", &AngleBlock::angleLimit).Range(0, 180); }
REGISTER_COMPONENT(AngleBlock);

void DetachByTime::Start() { Invoke("DetachAll", time); }

void DetachByTime::DetachAll() {
    for (const auto& o : objects) links::Activate(o);
    std::vector<Transform*> children = transform()->children();
    for (Transform* child : children) child->SetParent(nullptr, true);
    Destroy(gameObject(), timeToDestroy > 0 ? timeToDestroy : 0);
}

void DetachByTime::Reflect(Fields<DetachByTime>& f) {
    f("time", &DetachByTime::time).Range(0, 1e6);
    f("timeToDestroy", &DetachByTime::timeToDestroy).Range(0, 1e6);
    f("objects", &DetachByTime::objects);
    f.Method("DetachAll", &DetachByTime::DetachAll);
}
REGISTER_COMPONENT(DetachByTime);
