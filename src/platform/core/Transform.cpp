/*
 * Stores each transform's local position, Euler angles and scale, and derives a cached 2D affine
 * world placement from them on demand. A change of local values or of parent goes through
 * Invalidate, which stamps the transform and marks its subtree dirty; the next read through
 * World() recomputes what it needs, parents first. The hierarchy is held twice, as parent_ and as
 * the parent's children_, and both sides must change together.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Mathf.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace {
// One counter serves all transforms, so stamps can be compared along a parent chain. It starts at
// 1 so that a first change differs from the initial stamp of 0.
std::uint64_t nextVersion = 1;

// Top-left 2x2 of Ry * Rx * Rz (the component engines' Euler order), times the 2D scale.
void Linear(Vector3 euler, Vector3 scale, float& a, float& b, float& c, float& d) {
    // With y = 180 and x = z = 0, cos y is -1, so a = -scale.x and d = scale.y, a left-right
    // mirror. With x = 180 instead, d changes sign and the image flips top to bottom.
    float x = euler.x * Mathf::Deg2Rad, y = euler.y * Mathf::Deg2Rad, z = euler.z * Mathf::Deg2Rad;
    float cx = std::cos(x), sx = std::sin(x), cy = std::cos(y), sy = std::sin(y);
    float cz = std::cos(z), sz = std::sin(z);
    // Columns are the images of the local x and y axes.
    float m00 = cy * cz + sy * sx * sz, m10 = cx * sz;
    float m01 = -cy * sz + sy * sx * cz, m11 = cx * cz;
    a = m00 * scale.x;
    b = m10 * scale.x;
    c = m01 * scale.y;
    d = m11 * scale.y;
}
}  // namespace

const Transform::Affine& Transform::World() const {
    if (!worldDirty_) return world_;
    Affine local;
    Linear(localEuler_, localScale_, local.a, local.b, local.c, local.d);
    local.tx = localPosition_.x;
    local.ty = localPosition_.y;
    local.tz = localPosition_.z;
    local.angleZ = localEuler_.z;
    if (!parent_) {
        world_ = local;
    } else {
        // The recursion cleans every ancestor before this transform turns clean, which is the rule
        // MarkDirty relies on to stop early.
        const Affine& p = parent_->World();
        world_.a = p.a * local.a + p.c * local.b;
        world_.b = p.b * local.a + p.d * local.b;
        world_.c = p.a * local.c + p.c * local.d;
        world_.d = p.b * local.c + p.d * local.d;
        // A parent at (10, 0) turned by 90 degrees has a = 0, b = 1, c = -1, d = 0. A child at
        // local (2, 0) then lands at tx = 0*2 - 1*0 + 10 = 10 and ty = 1*2 + 0*0 + 0 = 2.
        world_.tx = p.a * local.tx + p.c * local.ty + p.tx;
        world_.ty = p.b * local.tx + p.d * local.ty + p.ty;
        world_.tz = p.tz + local.tz;
        world_.angleZ = p.angleZ + local.angleZ;
    }
    worldDirty_ = false;
    return world_;
}

void Transform::Invalidate() {
    // The stamp is taken even when the transform is already dirty, since version() must change
    // although MarkDirty returns at once.
    stamp_ = nextVersion++;
    MarkDirty();
}

// A placement is only computed after its parent's, so below a dirty transform everything is dirty already.
void Transform::MarkDirty() {
    if (worldDirty_) return;
    worldDirty_ = true;
    for (Transform* child : children_) child->MarkDirty();
}

Vector3 Transform::position() const {
    const Affine& w = World();
    return {w.tx, w.ty, w.tz};
}

void Transform::SetPosition(Vector3 world) {
    if (!parent_) return SetLocalPosition(world);
    SetLocalPosition(parent_->InverseTransformPoint(world));
}

// A write of the value already held changes nothing: the subtree keeps its cached placement and its
// version, so the physics bridge does not move bodies that did not move.
void Transform::SetLocalPosition(Vector3 local) {
    if (local == localPosition_) return;
    localPosition_ = local;
    Invalidate();
}

Vector3 Transform::eulerAngles() const {
    Vector3 e = localEuler_;
    // Angles are summed per axis, not composed as rotations. SetEulerAngles subtracts the same
    // sum, so the two agree: for world z 90 under a parent at 30, it stores 60.
    for (Transform* p = parent_; p; p = p->parent_) e += p->localEuler_;
    return e;
}

void Transform::SetEulerAngles(Vector3 world) {
    Vector3 parentAngles = parent_ ? parent_->eulerAngles() : Vector3{};
    SetLocalEulerAngles(world - parentAngles);
}

void Transform::SetLocalEulerAngles(Vector3 local) {
    if (local == localEuler_) return;
    localEuler_ = local;
    Invalidate();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (scale == localScale_) return;
    localScale_ = scale;
    Invalidate();
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    // This is the plain product of the scales per axis and ignores rotation, so it can differ from
    // the matrix when a turned child sits under an unevenly scaled parent.
    for (Transform* p = parent_; p; p = p->parent_) {
        s.x *= p->localScale_.x;
        s.y *= p->localScale_.y;
        s.z *= p->localScale_.z;
    }
    return s;
}

Vector2 Transform::right() const {
    const Affine& w = World();
    return Vector2{w.a, w.b}.normalized();
}

Vector2 Transform::up() const {
    const Affine& w = World();
    return Vector2{w.c, w.d}.normalized();
}

void Transform::Translate(Vector3 delta) { SetPosition(position() + delta); }

void Transform::Rotate(float degreesZ) {
    localEuler_.z += degreesZ;
    Invalidate();
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* other) const {
    // The walk starts at this transform, so it counts as its own child. SetParent needs that to
    // refuse a transform as its own parent.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

// Only unlinks; the cached placement still includes the old parent until the caller runs
// Invalidate.
void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(this)) return;  // would make a loop
    Engine* engine = Engine::Current();
    if (engine && !engine->CanChangeHierarchy(*gameObject())) return;
    // Under a parent being torn down it would go with it, whatever scene it came from.
    if (engine && parent && !engine->CanChangeHierarchy(*parent->gameObject())) return;
    // World values must be read before the detach, because all three are worked out through the
    // old parent_.
    Vector3 worldPos = position();
    Vector3 worldAngles = eulerAngles();
    Vector3 worldScale = lossyScale();
    DetachFromParent();
    parent_ = parent;
    if (parent) parent->children_.push_back(this);
    if (worldPositionStays) {
        if (parent) {
            localPosition_ = parent->InverseTransformPoint(worldPos);
            localEuler_ = worldAngles - parent->eulerAngles();
            Vector3 ps = parent->lossyScale();
            // A world scale of 3 under a parent scale of 2 is stored as 1.5. A parent axis scaled
            // to 0 cannot be divided out, so the local scale becomes 0 there.
            localScale_ = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                           ps.z != 0 ? worldScale.z / ps.z : 0};
        } else {
            localPosition_ = worldPos;
            localEuler_ = worldAngles;
            localScale_ = worldScale;
        }
    }
    // Needed even when the world placement is kept: the new chain may hold only older stamps, and
    // a fresh one makes version() move on.
    Invalidate();
    if (engine) engine->OnParentChanged(*gameObject());
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        // Roots appear in no children_ list, so the engine keeps their order.
        Engine* engine = Engine::Current();
        return engine ? engine->RootIndex(*gameObject()) : 0;
    }
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return int(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) {
        if (Engine* engine = Engine::Current()) engine->SetRootIndex(*gameObject(), index);
        return;
    }
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // Clamped after the removal, so the index is the final position. Moving A in [A, B, C] to 1 <<
    // 30 leaves two siblings, clamps to 2 and gives [B, C, A].
    index = std::clamp(index, 0, int(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

Transform* Transform::Find(const std::string& path) const {
    const Transform* current = this;
    size_t start = 0;
    while (current && start <= path.size()) {
        size_t slash = path.find('/', start);
        // For "arm/hand" the parts are "arm" and then "hand". Each step takes the first child of
        // that name and does not go back to try a later namesake. A trailing slash leaves an empty
        // last part, which matches only a child with an empty name.
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (Transform* child : current->children_)
            if (child->gameObject()->name == part) {
                next = child;
                break;
            }
        current = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(current);
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    const Affine& w = World();
    return {w.a * local.x + w.c * local.y + w.tx, w.b * local.x + w.d * local.y + w.ty, w.tz + local.z};
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Affine& w = World();
    float det = w.a * w.d - w.b * w.c;
    // A placement squashed flat has no inverse, so x and y come back as 0 instead of a division by
    // almost nothing.
    if (std::fabs(det) < 1e-12f) return {0, 0, world.z - w.tz};
    float x = world.x - w.tx, y = world.y - w.ty;
    // With a = d = 2, b = c = 0 and tx = 10, world x 14 gives x = 4, det = 4 and a local x of
    // 2*4/4 = 2.
    return {(w.d * x - w.c * y) / det, (-w.b * x + w.a * y) / det, world.z - w.tz};
}

Vector2 Transform::TransformDirection(Vector2 local) const {
    const Affine& w = World();
    Vector2 v{w.a * local.x + w.c * local.y, w.b * local.x + w.d * local.y};
    return v.normalized() * local.magnitude();  // turned and mirrored, not scaled
}

void Transform::CopyFrom(const Transform& other) {
    localPosition_ = other.localPosition_;
    localEuler_ = other.localEuler_;
    localScale_ = other.localScale_;
    parent_ = other.parent_;
    children_ = other.children_;
    // The copy takes over the other transform's place: children point to it, and the parent's
    // entry is swapped in place, which keeps the sibling order.
    for (Transform* child : children_) child->parent_ = this;
    if (parent_)
        std::replace(parent_->children_.begin(), parent_->children_.end(), const_cast<Transform*>(&other),
                     this);
    // A new transform starts dirty, and MarkDirty would then return before reaching children that
    // are still clean.
    worldDirty_ = false;  // the children came with placements of their own, computed under `other`
    Invalidate();
}
