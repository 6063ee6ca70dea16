#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/DistanceJoint2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/FixedJoint2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Joint2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/SpringJoint2D.h"

namespace {
constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;
constexpr float kPlacementTolerance = 1e-5f;

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

bool Unloading(const Component& c) {
    Scene* s = c.gameObject()->scene();
    return s && s->isUnloading();
}

// The frame a collider's shape is expressed in: a body's placement without scale.
struct Frame {
    Vector2 origin;
    float angle;  // radians
    Vector2 ToLocal(Vector2 world) const {
        Vector2 d = world - origin;
        float c = std::cos(-angle), s = std::sin(-angle);
        return {c * d.x - s * d.y, s * d.x + c * d.y};
    }
};

// Beyond this a coordinate means a broken value, not a place in a level; Box2D's bounds would overflow.
constexpr float kMaxCoordinate = 1e7f;

float PolygonArea(const b2Vec2* p, int n) {
    float area = 0;
    for (int i = 0; i < n; ++i) {
        const b2Vec2& a = p[i];
        const b2Vec2& b = p[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    return std::fabs(area) * 0.5f;
}

// Turns the collider's local shapes into fixtures on its body.
class FixtureBuilder : public Collider2D::ShapeSink {
public:
    FixtureBuilder(Collider2D& collider, b2Body& body, const Frame& frame, b2FixtureDef def,
                   std::vector<b2Fixture*>& out)
        : collider_(collider), body_(body), frame_(frame), def_(def), out_(out) {
        Vector3 s = collider.transform()->lossyScale();
        radiusScale_ = std::max(std::fabs(s.x), std::fabs(s.y));
    }

    void Circle(Vector2 center, float radius) override {
        AddCircle(ToB2(Place(center)), std::max(radius * radiusScale_, b2_linearSlop));
    }
    void Polygon(const Vector2* points, int count) override {
        count = std::min(count, int(b2_maxPolygonVertices));
        if (count < 3) return;
        b2Vec2 placed[b2_maxPolygonVertices];
        for (int i = 0; i < count; ++i) placed[i] = ToB2(Place(points[i]));
        for (int i = 0; i < count; ++i)
            if (!Finite(placed[i])) return;
        AddPolygon(placed, count);
    }
    // Two circles and the box between them. Box2D pads every polygon by its skin, so a box as wide as
    // the circles would stand out past them by the skin, and its corner would rest on a ledge's corner
    // (a hero hanging in mid-air beside a ledge). The box is narrowed by the skin to lie flush.
    void Capsule(Vector2 a, Vector2 b, float radius) override {
        b2Vec2 pa = ToB2(Place(a)), pb = ToB2(Place(b));
        if (!Finite(pa) || !Finite(pb)) return;
        float r = std::max(radius * radiusScale_, b2_linearSlop);
        AddCircle(pa, r);
        AddCircle(pb, r);
        b2Vec2 along = pb - pa;
        float length = along.Normalize();
        float across = r - b2_polygonRadius;
        if (length < b2_linearSlop || across < b2_linearSlop) return;  // the two circles cover it
        b2Vec2 side(-along.y * across, along.x * across);
        const b2Vec2 box[4] = {pa - side, pb - side, pb + side, pa + side};
        AddPolygon(box, 4);
    }
    void Edge(Vector2 a, Vector2 b) override {
        b2Vec2 pa = ToB2(Place(a)), pb = ToB2(Place(b));
        if (!Finite(pa) || !Finite(pb)) return;
        if (b2DistanceSquared(pa, pb) < b2_linearSlop * b2_linearSlop) return;
        b2EdgeShape shape;
        shape.SetTwoSided(pa, pb);
        Add(shape);
    }

private:
    // A shape from non-finite or absurd points is left out: Box2D asserts on it, and no level needs it.
    static bool Finite(const b2Vec2& p) {
        return std::fabs(p.x) <= kMaxCoordinate && std::fabs(p.y) <= kMaxCoordinate;
    }

    void AddCircle(b2Vec2 center, float radius) {
        if (!Finite(center) || !std::isfinite(radius)) return;
        b2CircleShape shape;
        shape.m_p = center;
        shape.m_radius = radius;
        Add(shape);
    }
    void AddPolygon(const b2Vec2* placed, int count) {
        if (PolygonArea(placed, count) < b2_linearSlop * b2_linearSlop) return;  // Box2D cannot hull it
        b2PolygonShape shape;
        shape.Set(placed, count);
        Add(shape);
    }
    Vector2 Place(Vector2 local) const {
        Vector3 world = collider_.transform()->TransformPoint(Vector3(local.x, local.y, 0));
        return frame_.ToLocal({world.x, world.y});
    }
    void Add(const b2Shape& shape) {
        def_.shape = &shape;
        out_.push_back(body_.CreateFixture(&def_));
    }

    Collider2D& collider_;
    b2Body& body_;
    Frame frame_;
    b2FixtureDef def_;
    std::vector<b2Fixture*>& out_;
    float radiusScale_ = 1;
};

// A root's world position is its local one; reading it so skips rebuilding the world matrix that the
// last write-back invalidated.
Vector3 WorldPosition(const Transform& t) { return t.parent() ? t.position() : t.localPosition(); }

Frame FrameOf(const Transform& t) {
    Vector3 p = t.position();
    return {{p.x, p.y}, t.rotationZ() * kDegToRad};
}
}  // namespace

// Layers, ignored pairs and disabled colliders decide which fixtures meet, not Box2D's category bits.
class PhysicsWorld::Filter : public b2ContactFilter {
public:
    explicit Filter(PhysicsWorld& w) : world_(w) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        Collider2D* ca = ColliderOf(a);
        Collider2D* cb = ColliderOf(b);
        return ca && cb && ca != cb && world_.ShouldCollide(*ca, *cb);
    }

private:
    PhysicsWorld& world_;
};

// Box2D removes joints with their bodies; the component makes its joint again once both bodies exist.
class PhysicsWorld::Goodbye : public b2DestructionListener {
public:
    void SayGoodbye(b2Joint* joint) override {
        if (auto* j = reinterpret_cast<Joint2D*>(joint->GetUserData().pointer)) j->joint_ = nullptr;
    }
    void SayGoodbye(b2Fixture*) override {}
};

// The world's lists keep each member's place in `index_`: the last member fills the hole.
template <class T>
void PhysicsWorld::SwapRemove(std::vector<T*>& list, T& item) {
    int i = item.index_;
    list[size_t(i)] = list.back();
    list[size_t(i)]->index_ = i;
    list.pop_back();
    item.index_ = -1;
}

PhysicsWorld::PhysicsWorld()
    : world_(b2Vec2(0, -9.81f)),
      filter_(std::make_unique<Filter>(*this)),
      goodbye_(std::make_unique<Goodbye>()) {
    world_.SetContactFilter(filter_.get());
    world_.SetDestructionListener(goodbye_.get());
    b2BodyDef def;
    ground_ = world_.CreateBody(&def);
}

PhysicsWorld::~PhysicsWorld() {
    // Components outliving the world (engine teardown order) must not touch freed Box2D objects.
    for (Rigidbody2D* b : bodies_) b->body_ = nullptr, b->index_ = -1;
    for (Collider2D* c : colliders_) {
        c->body_ = c->ownStatic_ = nullptr;
        c->rigidbody_ = nullptr;
        c->fixtures_.clear();
        c->index_ = -1;
    }
    for (Joint2D* j : joints_) j->joint_ = nullptr, j->index_ = -1;
}

PhysicsWorld* PhysicsWorld::Get() {
    Engine* e = Engine::Current();
    return e ? &e->System<PhysicsWorld>() : nullptr;
}

PhysicsWorld* PhysicsWorld::Find() {
    Engine* e = Engine::Current();
    return e ? e->FindSystem<PhysicsWorld>() : nullptr;
}

Collider2D* PhysicsWorld::ColliderOf(const b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

std::uint64_t PhysicsWorld::Key(int a, int b) {
    auto x = std::uint32_t(a), y = std::uint32_t(b);
    if (x > y) std::swap(x, y);
    return (std::uint64_t(x) << 32) | y;
}

std::uint64_t PhysicsWorld::Key(const Collider2D& a, const Collider2D& b) {
    return Key(a.GetInstanceID(), b.GetInstanceID());
}

bool PhysicsWorld::ShouldCollide(const Collider2D& a, const Collider2D& b) const {
    if (!Layers::Collides(a.gameObject()->layer(), b.gameObject()->layer())) return false;
    return ignored_.empty() || !ignored_.count(Key(a, b));
}

void PhysicsWorld::SetIgnored(const Collider2D& a, const Collider2D& b, bool ignore) {
    int x = a.GetInstanceID(), y = b.GetInstanceID();
    if (ignore) {
        if (!ignored_.insert(Key(x, y)).second) return;
        ignoredWith_.emplace(x, y);
        ignoredWith_.emplace(y, x);
    } else if (ignored_.erase(Key(x, y))) {
        DropPartner(x, y);
        DropPartner(y, x);
    }
}

void PhysicsWorld::DropPartner(int id, int partner) {
    auto [first, last] = ignoredWith_.equal_range(id);
    for (auto it = first; it != last; ++it)
        if (it->second == partner) {
            ignoredWith_.erase(it);
            return;
        }
}

// Ids are never handed out again, so a pair of a destroyed collider could never match; left in, every
// enemy that ever met the hero would stay in the set for the rest of the session.
void PhysicsWorld::ForgetIgnored(const Collider2D& c) {
    int id = c.GetInstanceID();
    // One entry at a time: dropping the partner's side may erase the entry just past this id's range.
    for (auto it = ignoredWith_.find(id); it != ignoredWith_.end(); it = ignoredWith_.find(id)) {
        int partner = it->second;
        ignoredWith_.erase(it);
        ignored_.erase(Key(id, partner));
        DropPartner(partner, id);
    }
}

bool PhysicsWorld::IsIgnored(const Collider2D& a, const Collider2D& b) const {
    return ignored_.count(Key(a, b)) > 0;
}

void PhysicsWorld::Refilter(Collider2D& c) {
    for (b2Fixture* f : c.fixtures_) f->Refilter();
    if (c.body_) c.body_->SetAwake(true);
}

// ---- bodies ----

void PhysicsWorld::AddBody(Rigidbody2D& rb) {
    if (rb.body_) return;
    Transform* t = rb.transform();
    Vector3 p = t->position();
    b2BodyDef def;
    def.position = {p.x, p.y};
    def.angle = t->rotationZ() * kDegToRad;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    def.type = rb.bodyType_ == RigidbodyType2D::Dynamic     ? b2_dynamicBody
               : rb.bodyType_ == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                            : b2_staticBody;
    def.linearVelocity = ToB2(rb.velocity_);
    def.angularVelocity = rb.angularVelocity_ * kDegToRad;
    rb.body_ = world_.CreateBody(&def);
    rb.index_ = int(bodies_.size());
    bodies_.push_back(&rb);
    rb.writtenVersion_ = t->version();
    rb.builtScale_ = t->lossyScale();
    rb.prevPosition_ = rb.curPosition_ = {p.x, p.y};
    rb.prevAngle_ = rb.curAngle_ = t->rotationZ();
    rb.ApplySettings();
    ReattachSubtree(*rb.gameObject());
    rb.UpdateMass();
}

void PhysicsWorld::RemoveBody(Rigidbody2D& rb) {
    if (!rb.body_) return;
    rb.velocity_ = FromB2(rb.body_->GetLinearVelocity());
    rb.angularVelocity_ = rb.body_->GetAngularVelocity() * kRadToDeg;
    std::vector<Collider2D*> carried;
    for (Collider2D* c : colliders_)
        if (c->rigidbody_ == &rb) {
            DestroyFixtures(*c);
            carried.push_back(c);
        }
    world_.DestroyBody(rb.body_);
    rb.body_ = nullptr;
    SwapRemove(bodies_, rb);
    for (Collider2D* c : carried) {
        c->rigidbody_ = nullptr;
        BuildFixtures(*c);
    }
}

void PhysicsWorld::Teleport(Rigidbody2D& rb) {
    if (!rb.body_) return;
    Transform* t = rb.transform();
    Vector3 p = t->position();
    Vector2 now{p.x, p.y};
    float angle = t->rotationZ();
    // A transform moved to a non-finite place keeps its body where it was: Box2D would assert.
    if (!(std::fabs(p.x) <= kMaxCoordinate && std::fabs(p.y) <= kMaxCoordinate && std::isfinite(angle)))
        return;
    // Placing a body where it already is would still re-sync its proxies and send Box2D looking for contacts.
    b2Vec2 place{p.x, p.y};
    float radians = angle * kDegToRad;
    if (!(rb.body_->GetPosition() == place && rb.body_->GetAngle() == radians))
        rb.body_->SetTransform(place, radians);
    rb.body_->SetAwake(true);
    // Carried or moved, the drawn position follows without smearing across the jump.
    rb.prevPosition_ += now - rb.curPosition_;
    rb.curPosition_ = now;
    rb.prevAngle_ = rb.curAngle_ = angle;
    rb.writtenVersion_ = t->version();
    Vector3 scale = t->lossyScale();
    if (!(scale == rb.builtScale_)) {
        rb.builtScale_ = scale;
        RebuildBodyColliders(rb);
    }
}

void PhysicsWorld::RebuildBodyColliders(Rigidbody2D& rb) {
    for (size_t i = 0; i < colliders_.size(); ++i)
        if (colliders_[i]->rigidbody_ == &rb) Rebuild(*colliders_[i]);
}

// ---- colliders ----

Rigidbody2D* PhysicsWorld::NearestBody(const Collider2D& c) const {
    for (Transform* t = c.transform(); t; t = t->parent())
        for (const auto& comp : t->gameObject()->components())
            if (auto* rb = dynamic_cast<Rigidbody2D*>(comp.get()); rb && rb->body_ && rb->IsAlive())
                return rb;
    return nullptr;
}

void PhysicsWorld::AttachCollider(Collider2D& c) {
    if (c.index_ < 0) {
        c.index_ = int(colliders_.size());
        colliders_.push_back(&c);
        // A step's events and points grow with the colliders that may touch: room is made as they join, so
        // a crowd gathering later does not grow the buffers in the middle of a level.
        size_t room = 4 * colliders_.size();
        if (events_.capacity() < room / 2) {
            events_.reserve(room);
            raw_.reserve(room);
            contacts_.reserve(room);
            flipped_.reserve(room);
            countScratch_.reserve(room + 1);
        }
    }
    Rebuild(c);
}

void PhysicsWorld::ReattachSubtree(GameObject& root) {
    for (Collider2D* c : root.GetComponentsInChildren<Collider2D>(true))
        if (c->index_ >= 0 && NearestBody(*c) != c->rigidbody_) Rebuild(*c);
}

void PhysicsWorld::Rebuild(Collider2D& c) {
    DestroyFixtures(c);
    BuildFixtures(c);
}

void PhysicsWorld::DestroyFixtures(Collider2D& c) {
    if (c.body_)
        for (b2Fixture* f : c.fixtures_) c.body_->DestroyFixture(f);
    c.fixtures_.clear();
    if (c.rigidbody_ && c.rigidbody_->body_) c.rigidbody_->UpdateMass();
}

void PhysicsWorld::BuildFixtures(Collider2D& c) {
    Rigidbody2D* rb = NearestBody(c);
    Transform* ct = c.transform();
    Frame frame;
    if (rb) {
        if (c.ownStatic_) {
            world_.DestroyBody(c.ownStatic_);
            c.ownStatic_ = nullptr;
        }
        c.body_ = rb->body_;
        frame = FrameOf(*rb->transform());
    } else {
        frame = FrameOf(*ct);
        if (!c.ownStatic_) {
            b2BodyDef def;
            c.ownStatic_ = world_.CreateBody(&def);
        }
        if (std::fabs(frame.origin.x) <= kMaxCoordinate && std::fabs(frame.origin.y) <= kMaxCoordinate &&
            std::isfinite(frame.angle))
            c.ownStatic_->SetTransform(ToB2(frame.origin), frame.angle);
        c.body_ = c.ownStatic_;
    }
    c.rigidbody_ = rb;

    b2FixtureDef def;
    // Values set from code are kept sane here too; data files are checked at load.
    def.friction = std::isfinite(c.friction) ? std::clamp(c.friction, 0.f, 1e3f) : 0.f;
    def.restitution = std::isfinite(c.bounciness) ? std::clamp(c.bounciness, 0.f, 100.f) : 0.f;
    def.density = std::isfinite(c.density) ? std::clamp(c.density, 0.f, 1e6f) : 0.f;
    def.isSensor = c.isTrigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    FixtureBuilder builder(c, *c.body_, frame, def, c.fixtures_);
    c.BuildShapes(builder);

    c.builtKey_.clear();
    c.ShapeKey(c.builtKey_);
    c.builtKey_.insert(c.builtKey_.end(),
                       {c.offset.x, c.offset.y, float(c.isTrigger), c.friction, c.bounciness, c.density});
    c.builtScale_ = ct->lossyScale();
    c.builtLayer_ = c.gameObject()->layer();
    c.seenVersion_ = ct->version();
    Frame own = FrameOf(*ct);
    Vector2 rel = frame.ToLocal(own.origin);
    c.relX_ = rel.x;
    c.relY_ = rel.y;
    c.relAngle_ = own.angle - frame.angle;
    if (rb) {
        rb->UpdateMass();
        rb->body_->SetAwake(true);
    }
}

void PhysicsWorld::DetachCollider(Collider2D& c, bool sendExit) {
    if (c.index_ < 0) return;
    if (sendExit && !Unloading(c)) SendExitNow(c);
    for (auto it = pairs_.begin(); it != pairs_.end();)
        if (it->second.a == &c || it->second.b == &c) {
            it = pairs_.erase(it);
            ++pairsEnded_;
        } else {
            ++it;
        }
    DestroyFixtures(c);
    if (c.ownStatic_) world_.DestroyBody(c.ownStatic_);
    c.ownStatic_ = c.body_ = nullptr;
    c.rigidbody_ = nullptr;
    SwapRemove(colliders_, c);
}

// A collider leaving the world ends its pairs now, while both sides can still be read.
void PhysicsWorld::SendExitNow(Collider2D& c) {
    std::vector<Pair> ending;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->second.a == &c || it->second.b == &c) {
            ending.push_back(it->second);
            it = pairs_.erase(it);
            ++pairsEnded_;
        } else {
            ++it;
        }
    }
    for (const Pair& p : ending) {
        Event e{p.a, p.b, 0, Phase::Exit, p.trigger, 0, 0};
        DeliverEvent(e);
    }
}

// ---- joints ----

void PhysicsWorld::AddJoint(Joint2D& j) {
    if (j.index_ < 0) {
        j.index_ = int(joints_.size());
        joints_.push_back(&j);
    }
    j.Recreate();
}

void PhysicsWorld::RemoveJoint(Joint2D& j) {
    if (j.joint_) world_.DestroyJoint(j.joint_);
    j.joint_ = nullptr;
    if (j.index_ < 0) return;
    SwapRemove(joints_, j);
}

// ---- the step ----

void PhysicsWorld::OnPhysicsStep(float dt) {
    dt_ = dt;
    SyncBeforeStep(dt);
    world_.Step(dt, 8, 3);
    SyncAfterStep();
    Collect();
    Deliver();
}

void PhysicsWorld::SyncBeforeStep(float dt) {
    for (size_t i = 0; i < joints_.size(); ++i)
        if (!joints_[i]->joint_) joints_[i]->Recreate();

    bool refilterAll = refilterAll_;
    refilterAll_ = false;
    for (size_t i = 0; i < colliders_.size(); ++i) {
        Collider2D& c = *colliders_[i];
        int layer = c.gameObject()->layer();
        if (refilterAll || layer != c.builtLayer_) {
            c.builtLayer_ = layer;
            Refilter(c);
        }
        Transform* t = c.transform();
        if (t->version() != c.seenVersion_) {
            c.seenVersion_ = t->version();
            Vector3 scale = t->lossyScale();
            if (!(scale == c.builtScale_)) {
                Rebuild(c);
                continue;
            }
            if (c.ownStatic_) {
                Frame f = FrameOf(*t);
                if (std::fabs(f.origin.x) <= kMaxCoordinate && std::fabs(f.origin.y) <= kMaxCoordinate &&
                    std::isfinite(f.angle))
                    c.ownStatic_->SetTransform(ToB2(f.origin), f.angle);
            } else if (c.rigidbody_ && c.rigidbody_->gameObject() != c.gameObject()) {
                Frame body = FrameOf(*c.rigidbody_->transform());
                Frame own = FrameOf(*t);
                Vector2 rel = body.ToLocal(own.origin);
                if (std::fabs(rel.x - c.relX_) > kPlacementTolerance ||
                    std::fabs(rel.y - c.relY_) > kPlacementTolerance ||
                    std::fabs(own.angle - body.angle - c.relAngle_) > kPlacementTolerance) {
                    Rebuild(c);
                    continue;
                }
            }
        }
        // Compared in place against the key the shape was built from: shape numbers, then the common six.
        keyScratch_.clear();
        c.ShapeKey(keyScratch_);
        const std::vector<float>& built = c.builtKey_;
        size_t n = keyScratch_.size();
        bool same =
            built.size() == n + 6 && std::equal(keyScratch_.begin(), keyScratch_.end(), built.begin()) &&
            built[n] == c.offset.x && built[n + 1] == c.offset.y && built[n + 2] == float(c.isTrigger) &&
            built[n + 3] == c.friction && built[n + 4] == c.bounciness && built[n + 5] == c.density;
        if (!same) Rebuild(c);
    }

    // Box2D puts a moved proxy back into its tree where it fits best at that moment. Moved in the order the
    // bodies were made (an enemy left of the hero, the next one right of it, as levels list them), the
    // tree's rebalancing keeps pairing far-apart parts beside a long ground: its nodes grow wide and every
    // query and pair search opens most of them, a cost that grows with the square of the bodies. Moved
    // from left to right the nodes stay local.
    moved_.clear();
    for (Rigidbody2D* rb : bodies_)
        if (rb->transform()->version() != rb->writtenVersion_) moved_.push_back(rb);
    std::sort(moved_.begin(), moved_.end(), [](const Rigidbody2D* a, const Rigidbody2D* b) {
        float ax = a->body_->GetPosition().x, bx = b->body_->GetPosition().x;
        return ax != bx ? ax < bx : a->index_ < b->index_;
    });
    for (Rigidbody2D* rb : moved_) Teleport(*rb);
    for (size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody2D& rb = *bodies_[i];
        b2Body* body = rb.body_;
        if (rb.hasMoveTarget_) {
            rb.savedVelocity_ = FromB2(body->GetLinearVelocity());
            body->SetLinearVelocity(ToB2((rb.moveTarget_ - FromB2(body->GetPosition())) / dt));
            body->SetAwake(true);
        }
        if (rb.hasRotateTarget_) {
            rb.savedAngular_ = body->GetAngularVelocity();
            body->SetAngularVelocity((rb.rotateTarget_ * kDegToRad - body->GetAngle()) / dt);
            body->SetAwake(true);
        }
    }
}

void PhysicsWorld::SyncAfterStep() {
    for (size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody2D& rb = *bodies_[i];
        b2Body* body = rb.body_;
        // Box2D caps the travel of a step; a kinematic mover lands exactly where it was sent.
        bool kinematic = body->GetType() == b2_kinematicBody;
        if (rb.hasMoveTarget_) {
            body->SetLinearVelocity(ToB2(rb.savedVelocity_));
            if (kinematic) body->SetTransform(ToB2(rb.moveTarget_), body->GetAngle());
            rb.hasMoveTarget_ = false;
        }
        if (rb.hasRotateTarget_) {
            body->SetAngularVelocity(rb.savedAngular_);
            if (kinematic) body->SetTransform(body->GetPosition(), rb.rotateTarget_ * kDegToRad);
            rb.hasRotateTarget_ = false;
        }
        Vector2 pos = FromB2(body->GetPosition());
        float angle = body->GetAngle() * kRadToDeg;
        Transform* t = rb.transform();
        if (t->version() != rb.writtenVersion_) {
            // An ancestor body was written back just now: this one rides along from where it got to.
            Vector3 p = WorldPosition(*t);
            pos += Vector2{p.x, p.y} - rb.curPosition_;
            body->SetTransform(ToB2(pos), body->GetAngle());
        }
        rb.prevPosition_ = rb.curPosition_;
        rb.prevAngle_ = rb.curAngle_;
        if (pos == rb.curPosition_ && angle == rb.curAngle_ && t->version() == rb.writtenVersion_) continue;
        rb.curPosition_ = pos;
        Vector3 p = WorldPosition(*t);
        if (p.x != pos.x || p.y != pos.y) t->SetPosition({pos.x, pos.y, p.z});
        if (angle != rb.curAngle_) {
            Vector3 e = t->eulerAngles();
            if (std::fabs(e.z - angle) > 1e-4f) t->SetEulerAngles({e.x, e.y, angle});
        }
        rb.curAngle_ = angle;
        rb.writtenVersion_ = t->version();
    }
    // Colliders on children moved with their body's write; that is not a move of their own.
    for (Collider2D* c : colliders_)
        if (c->rigidbody_ && c->rigidbody_->gameObject() != c->gameObject())
            c->seenVersion_ = c->transform()->version();
}

void PhysicsWorld::Touch(Collider2D* a, Collider2D* b, b2Contact* contact) {
    bool swapped = a->GetInstanceID() > b->GetInstanceID();
    if (swapped) std::swap(a, b);
    std::uint64_t key =
        (std::uint64_t(std::uint32_t(a->GetInstanceID())) << 32) | std::uint32_t(b->GetInstanceID());
    bool trigger = a->isTrigger || b->isTrigger;
    auto [it, inserted] = pairs_.try_emplace(key, Pair{a, b, 0, trigger, -1});
    Pair& p = it->second;
    if (p.stamp != steps_) {
        p.stamp = steps_;
        Phase phase = inserted ? Phase::Enter : Phase::Stay;
        if (!inserted && p.trigger != trigger) {
            // A collider turned trigger (or back) while touching: the old kind of contact ends.
            events_.push_back(Event{a, b, key, Phase::Exit, p.trigger, 0, 0});
            p.trigger = trigger;
            phase = Phase::Enter;
        }
        p.event = int(events_.size());
        events_.push_back(Event{a, b, key, phase, trigger, 0, 0});
    }
    if (!contact || trigger) return;
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    int n = contact->GetManifold()->pointCount;
    // Box2D's normal points from fixture A to B; seen from `a` it must point from the other towards `a`.
    bool aIsFixtureA = ColliderOf(contact->GetFixtureA()) == a;
    Vector2 normal = FromB2(wm.normal) * (aIsFixtureA ? -1.f : 1.f);
    for (int i = 0; i < n; ++i)
        raw_.push_back({p.event, ContactPoint2D{FromB2(wm.points[i]), normal, wm.separations[i], b, a}});
}

void PhysicsWorld::Collect() {
    ++steps_;
    events_.clear();
    raw_.clear();
    for (b2Contact* c = world_.GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching()) continue;
        Collider2D* a = ColliderOf(c->GetFixtureA());
        Collider2D* b = ColliderOf(c->GetFixtureB());
        if (a && b && a != b) Touch(a, b, c);
    }
    ScanNonDynamic();

    // Pairs Box2D no longer reports: gone, unless they still overlap (Box2D drops and remakes contacts when a
    // body changes type or a shape is rebuilt; that is not an exit).
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        Pair& p = it->second;
        if (p.stamp == steps_) {
            ++it;
            continue;
        }
        bool live = p.a->body_ && p.b->body_ && p.a->body_->IsEnabled() && p.b->body_->IsEnabled() &&
                    ShouldCollide(*p.a, *p.b) && Overlaps(*p.a, *p.b);
        if (live) {
            p.stamp = steps_;
            p.event = int(events_.size());
            events_.push_back(Event{p.a, p.b, it->first, Phase::Stay, p.trigger, 0, 0});
            ++it;
        } else {
            events_.push_back(Event{p.a, p.b, it->first, Phase::Exit, p.trigger, 0, 0});
            it = pairs_.erase(it);
            ++pairsEnded_;
        }
    }

    // Group the contact points by event. The buffers are only resized: every slot is written below, and
    // clearing first would fill them with defaults each step.
    if (raw_.empty()) {
        contacts_.clear();
        flipped_.clear();
    } else {
        std::vector<int>& counts = countScratch_;
        counts.assign(events_.size() + 1, 0);
        for (const RawContact& r : raw_) counts[size_t(r.event) + 1]++;
        for (size_t i = 1; i < counts.size(); ++i) counts[i] += counts[i - 1];
        for (size_t i = 0; i < events_.size(); ++i) {
            events_[i].contactBegin = counts[i];
            events_[i].contactCount = counts[i + 1] - counts[i];
        }
        contacts_.resize(raw_.size());
        for (const RawContact& r : raw_) contacts_[size_t(counts[size_t(r.event)]++)] = r.point;
        // The same points seen from the other side, so delivery itself never allocates.
        flipped_.resize(contacts_.size());
        for (size_t i = 0; i < contacts_.size(); ++i) {
            const ContactPoint2D& c = contacts_[i];
            flipped_[i] = ContactPoint2D{c.point, -c.normal, c.separation, c.otherCollider, c.collider};
        }
    }
}

// Box2D makes no contact unless a dynamic body takes part; hit boxes, swords and birds moved by transform
// on kinematic bodies still have to see what their triggers overlap.
void PhysicsWorld::ScanNonDynamic() {
    for (Rigidbody2D* rb : bodies_) {
        b2Body* body = rb->body_;
        if (body->GetType() != b2_kinematicBody || !body->IsEnabled()) continue;
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            Collider2D* a = ColliderOf(f);
            if (!a) continue;
            queryScratch_.clear();
            struct Query : b2QueryCallback {
                std::vector<b2Fixture*>* out;
                bool ReportFixture(b2Fixture* g) override {
                    out->push_back(g);
                    return true;
                }
            } query;
            query.out = &queryScratch_;
            world_.QueryAABB(&query, f->GetAABB(0));
            for (b2Fixture* g : queryScratch_) {
                b2Body* other = g->GetBody();
                if (other == body || other->GetType() == b2_dynamicBody) continue;
                Collider2D* b = ColliderOf(g);
                if (!b || b == a || !(a->isTrigger || b->isTrigger)) continue;
                if (!ShouldCollide(*a, *b)) continue;
                if (!b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, body->GetTransform(),
                                   other->GetTransform()))
                    continue;
                Touch(a, b, nullptr);
            }
        }
    }
}

bool PhysicsWorld::Overlaps(const Collider2D& a, const Collider2D& b) const {
    for (b2Fixture* fa : a.fixtures_)
        for (b2Fixture* fb : b.fixtures_)
            if (b2TestOverlap(fa->GetShape(), 0, fb->GetShape(), 0, fa->GetBody()->GetTransform(),
                              fb->GetBody()->GetTransform()))
                return true;
    return false;
}

void PhysicsWorld::Deliver() {
    ++delivering_;
    std::uint64_t ended = pairsEnded_;
    for (size_t i = 0; i < events_.size(); ++i) {
        Event e = events_[i];
        // Only Collect adds pairs, so while none has ended since delivery began all are still there.
        if (e.phase != Phase::Exit && pairsEnded_ != ended) {
            auto it = pairs_.find(e.key);
            if (it == pairs_.end()) continue;  // ended during this delivery (its Exit went out then)
        }
        DeliverEvent(e);
    }
    --delivering_;
}

void PhysicsWorld::DeliverEvent(const Event& e) {
    if (e.trigger) {
        DeliverSide(e.a, e.b, e.phase, true, nullptr);
        DeliverSide(e.b, e.a, e.phase, true, nullptr);
        return;
    }
    auto velocityOf = [](const Collider2D* c) {
        return c->IsAlive() && c->rigidbody_ && c->rigidbody_->body_
                   ? FromB2(c->rigidbody_->body_->GetLinearVelocity())
                   : Vector2{};
    };
    Vector2 va = velocityOf(e.a), vb = velocityOf(e.b);
    Collision2D seenByA;
    seenByA.collider_ = e.b;
    seenByA.otherCollider_ = e.a;
    seenByA.relativeVelocity_ = vb - va;
    if (e.contactCount > 0 && size_t(e.contactBegin + e.contactCount) <= contacts_.size())
        seenByA.contacts_ =
            std::span<const ContactPoint2D>(contacts_.data() + e.contactBegin, size_t(e.contactCount));
    DeliverSide(e.a, e.b, e.phase, false, &seenByA);

    Collision2D seenByB;
    seenByB.collider_ = e.a;
    seenByB.otherCollider_ = e.b;
    seenByB.relativeVelocity_ = va - vb;
    if (!seenByA.contacts_.empty())
        seenByB.contacts_ =
            std::span<const ContactPoint2D>(flipped_.data() + e.contactBegin, size_t(e.contactCount));
    DeliverSide(e.b, e.a, e.phase, false, &seenByB);
}

// The bridge's own components hear nothing; skipping them saves a call per contact and side.
static bool Listens(const Behaviour& b) {
    const std::type_info& t = typeid(b);
    return t != typeid(Rigidbody2D) && t != typeid(BoxCollider2D) && t != typeid(CircleCollider2D) &&
           t != typeid(CapsuleCollider2D) && t != typeid(EdgeCollider2D) && t != typeid(PolygonCollider2D) &&
           t != typeid(HingeJoint2D) && t != typeid(DistanceJoint2D) && t != typeid(SpringJoint2D) &&
           t != typeid(FixedJoint2D);
}

const std::vector<Behaviour*>& PhysicsWorld::ReceiversOf(Collider2D& c) {
    GameObject* go = c.gameObject();
    Rigidbody2D* rb = c.rigidbody_;
    GameObject* bodyGo = rb && rb->IsAlive() && rb->gameObject() != go ? rb->gameObject() : nullptr;
    std::uint64_t version = go->componentsVersion();
    std::uint64_t bodyVersion = bodyGo ? bodyGo->componentsVersion() : 0;
    if (c.receiversBuilt_ && c.receiversVersion_ == version && c.receiversBody_ == bodyGo &&
        c.receiversBodyVersion_ == bodyVersion)
        return c.receivers_;
    c.receivers_.clear();
    auto gather = [&c](GameObject* owner) {
        Component* skip = owner->transform();
        for (const auto& comp : owner->components())
            if (comp.get() != skip)
                if (auto* b = dynamic_cast<Behaviour*>(comp.get()); b && b->IsAlive() && Listens(*b))
                    c.receivers_.push_back(b);
    };
    gather(go);
    if (bodyGo) gather(bodyGo);
    c.receiversBuilt_ = true;
    c.receiversVersion_ = version;
    c.receiversBody_ = bodyGo;
    c.receiversBodyVersion_ = bodyVersion;
    return c.receivers_;
}

void PhysicsWorld::DeliverSide(Collider2D* self, Collider2D* other, Phase phase, bool trigger,
                               const Collision2D* collision) {
    if (!self->IsAlive() || !other->IsAlive() || Unloading(*self)) return;
    // Copied out: a receiver may change components, and with them the cached list, while it runs.
    size_t base = receivers_.size();
    const std::vector<Behaviour*>& listening = ReceiversOf(*self);
    receivers_.insert(receivers_.end(), listening.begin(), listening.end());
    for (size_t i = base; i < receivers_.size(); ++i) {
        Behaviour* r = receivers_[i];
        if (!r->IsAlive() || !other->IsAlive()) continue;
        if (trigger) {
            if (phase == Phase::Enter)
                r->OnTriggerEnter2D(other);
            else if (phase == Phase::Stay)
                r->OnTriggerStay2D(other);
            else
                r->OnTriggerExit2D(other);
        } else {
            if (phase == Phase::Enter)
                r->OnCollisionEnter2D(*collision);
            else if (phase == Phase::Stay)
                r->OnCollisionStay2D(*collision);
            else
                r->OnCollisionExit2D(*collision);
        }
    }
    receivers_.resize(base);
}

void PhysicsWorld::OnSceneUnloading(Scene&) {}
