#include "platform/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"

namespace {
// Rays without an end stop here; no level is this large.
constexpr float kLongestRay = 100000.f;

bool InMask(const Collider2D* c, std::uint32_t mask) { return (mask >> c->gameObject()->layer()) & 1u; }

// Queries run no game code while they collect, so one buffer a kind serves every query of a frame without
// allocating; a query made from inside another (none today) gets a buffer of its own.
template <class T>
class Scratch {
public:
    Scratch() : items(Take()) { items.clear(); }
    ~Scratch() { Give(std::move(items)); }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    std::vector<T> items;

private:
    static std::vector<std::vector<T>>& Pool() {
        static std::vector<std::vector<T>> pool;
        return pool;
    }
    static std::vector<T> Take() {
        auto& pool = Pool();
        if (pool.empty()) {
            std::vector<T> v;
            v.reserve(64);  // a crowd's worth, so the first crowded query does not grow it
            return v;
        }
        std::vector<T> v = std::move(pool.back());
        pool.pop_back();
        return v;
    }
    static void Give(std::vector<T>&& v) { Pool().push_back(std::move(v)); }
};

// Hands each fixture Box2D finds to `visit` as the tree walk reaches it; `visit` returning false ends the
// walk, so a query that wants the first match stops there instead of opening the rest of a crowded tree.
template <class Visit>
void QueryFixtures(PhysicsWorld& w, const b2AABB& box, Visit visit) {
    struct Query : b2QueryCallback {
        Visit* visit;
        bool ReportFixture(b2Fixture* f) override { return (*visit)(f); }
    } query;
    query.visit = &visit;
    w.world().QueryAABB(&query, box);
}

// Visits the colliders in the mask with a fixture overlapping `shape` at `xf`, in query order, until `visit`
// returns false. A collider of several fixtures may come more than once.
template <class Visit>
void ForEachOverlap(const b2Shape& shape, const b2Transform& xf, std::uint32_t mask, Visit visit) {
    PhysicsWorld* w = PhysicsWorld::Get();
    if (!w) return;
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    QueryFixtures(*w, box, [&](b2Fixture* f) {
        Collider2D* c = PhysicsWorld::ColliderOf(f);
        if (!c || !InMask(c, mask)) return true;
        if (!b2TestOverlap(&shape, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform())) return true;
        return visit(c);
    });
}

// The first collider overlapping in query order, with no list.
Collider2D* FirstOverlap(const b2Shape& shape, const b2Transform& xf, std::uint32_t mask) {
    Collider2D* first = nullptr;
    ForEachOverlap(shape, xf, mask, [&](Collider2D* c) {
        first = c;
        return false;
    });
    return first;
}

// Every collider overlapping, once each.
std::vector<Collider2D*> OverlapShape(const b2Shape& shape, const b2Transform& xf, std::uint32_t mask) {
    std::vector<Collider2D*> out;
    ForEachOverlap(shape, xf, mask, [&](Collider2D* c) {
        if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
        return true;
    });
    return out;
}

b2AABB AroundPoint(b2Vec2 p) { return b2AABB{p - b2Vec2(1e-4f, 1e-4f), p + b2Vec2(1e-4f, 1e-4f)}; }

std::vector<RaycastHit2D> Cast(Vector2 origin, Vector2 direction, float distance, std::uint32_t mask,
                               bool all) {
    std::vector<RaycastHit2D> hits;
    PhysicsWorld* w = PhysicsWorld::Get();
    if (!w) return hits;
    Vector2 dir = direction.normalized();
    if (dir.sqrMagnitude() == 0) return hits;
    float length = std::isfinite(distance) ? std::max(0.f, std::min(distance, kLongestRay)) : kLongestRay;

    auto keep = [&](Collider2D* c, Vector2 point, Vector2 normal, float dist) {
        for (auto& h : hits)
            if (h.collider == c) {
                if (dist < h.distance) h = {c, point, normal, dist, length > 0 ? dist / length : 0};
                return;
            }
        hits.push_back({c, point, normal, dist, length > 0 ? dist / length : 0});
    };

    // Box2D does not see a ray leave a shape it starts in; the game counts that as a hit at the origin.
    b2Vec2 o{origin.x, origin.y};
    auto startsIn = [&](b2Fixture* f) {
        Collider2D* c = PhysicsWorld::ColliderOf(f);
        return c && InMask(c, mask) && f->TestPoint(o);
    };
    if (length <= 0) {
        QueryFixtures(*w, AroundPoint(o), [&](b2Fixture* f) {
            if (startsIn(f)) keep(PhysicsWorld::ColliderOf(f), origin, -dir, 0);
            return true;
        });
    } else {
        // One walk of the tree finds both the shapes the ray starts in and those it crosses: every shape
        // holding the origin lies on the ray's path. The starts go in first and the crossings after, each
        // in the tree's order, as a point query followed by a ray cast would give them.
        struct Crossing {
            Collider2D* collider;
            b2Vec2 point, normal;
            float fraction;
        };
        Scratch<Crossing> crossings;
        Vector2 end = origin + dir * length;
        b2RayCastInput input;
        input.p1 = o;
        input.p2 = {end.x, end.y};
        input.maxFraction = 1;
        using StartsIn = decltype(startsIn);
        using Keep = decltype(keep);
        struct Ray {
            const b2BroadPhase* broadPhase;
            StartsIn* startsIn;
            Keep* keep;
            std::vector<Crossing>* crossings;
            Vector2 origin, back;
            std::uint32_t mask;
            float RayCastCallback(const b2RayCastInput& in, int32 proxyId) {
                auto* proxy = static_cast<b2FixtureProxy*>(broadPhase->GetUserData(proxyId));
                b2Fixture* f = proxy->fixture;
                Collider2D* c = PhysicsWorld::ColliderOf(f);
                if (!c || !InMask(c, mask)) return in.maxFraction;
                if ((*startsIn)(f)) (*keep)(c, origin, back, 0);
                b2RayCastOutput out;
                if (f->RayCast(&out, in, proxy->childIndex)) {
                    float fraction = out.fraction;
                    b2Vec2 point = (1.0f - fraction) * in.p1 + fraction * in.p2;
                    crossings->push_back({c, point, out.normal, fraction});
                }
                return in.maxFraction;  // all of them; the nearest is picked after
            }
        } ray;
        const b2BroadPhase& broadPhase = w->world().GetContactManager().m_broadPhase;
        ray.broadPhase = &broadPhase;
        ray.startsIn = &startsIn;
        ray.keep = &keep;
        ray.crossings = &crossings.items;
        ray.origin = origin;
        ray.back = -dir;
        ray.mask = mask;
        broadPhase.RayCast(&ray, input);
        for (const Crossing& x : crossings.items)
            keep(x.collider, {x.point.x, x.point.y}, {x.normal.x, x.normal.y}, x.fraction * length);
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const auto& a, const auto& b) { return a.distance < b.distance; });
    if (!all && hits.size() > 1) hits.resize(1);
    return hits;
}
}  // namespace

Rigidbody2D* RaycastHit2D::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Transform* RaycastHit2D::transform() const { return collider ? collider->transform() : nullptr; }

Vector2 Physics2D::gravity() {
    PhysicsWorld* w = PhysicsWorld::Get();
    if (!w) return {0, -9.81f};
    b2Vec2 g = w->world().GetGravity();
    return {g.x, g.y};
}

void Physics2D::SetGravity(Vector2 g) {
    if (PhysicsWorld* w = PhysicsWorld::Get()) w->world().SetGravity({g.x, g.y});
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, std::uint32_t layerMask) {
    auto hits = Cast(origin, direction, distance, layerMask, false);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                std::uint32_t layerMask) {
    return Cast(origin, direction, distance, layerMask, true);
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, std::uint32_t layerMask) {
    b2CircleShape circle;
    circle.m_radius = std::max(radius, 0.f);
    // Fighters probe the ground under them with this every step.
    return FirstOverlap(circle, b2Transform({point.x, point.y}, b2Rot(0)), layerMask);
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, std::uint32_t layerMask) {
    b2CircleShape circle;
    circle.m_radius = std::max(radius, 0.f);
    return OverlapShape(circle, b2Transform({point.x, point.y}, b2Rot(0)), layerMask);
}

namespace {
b2PolygonShape BoxShape(Vector2 size) {
    b2PolygonShape box;
    box.SetAsBox(std::max(std::fabs(size.x) * 0.5f, b2_linearSlop),
                 std::max(std::fabs(size.y) * 0.5f, b2_linearSlop));
    return box;
}
b2Transform BoxPlace(Vector2 point, float angle) {
    return b2Transform({point.x, point.y}, b2Rot(angle * 0.017453292519943295f));
}
}  // namespace

Collider2D* Physics2D::OverlapBox(Vector2 point, Vector2 size, float angle, std::uint32_t layerMask) {
    return FirstOverlap(BoxShape(size), BoxPlace(point, angle), layerMask);
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 point, Vector2 size, float angle,
                                                  std::uint32_t layerMask) {
    return OverlapShape(BoxShape(size), BoxPlace(point, angle), layerMask);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, std::uint32_t layerMask) {
    PhysicsWorld* w = PhysicsWorld::Get();
    if (!w) return nullptr;
    b2Vec2 p{point.x, point.y};
    Collider2D* first = nullptr;
    QueryFixtures(*w, AroundPoint(p), [&](b2Fixture* f) {
        Collider2D* c = PhysicsWorld::ColliderOf(f);
        if (c && InMask(c, layerMask) && f->TestPoint(p)) first = c;
        return first == nullptr;
    });
    return first;
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    Layers::IgnoreLayerCollision(layerA, layerB, ignore);
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->RefilterAll();
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) { return !Layers::Collides(layerA, layerB); }

void Physics2D::IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore) {
    if (!a || !b || a == b) return;
    PhysicsWorld* w = PhysicsWorld::Get();
    if (!w) return;
    w->SetIgnored(*a, *b, ignore);
    w->Refilter(*a);
    w->Refilter(*b);
}

bool Physics2D::GetIgnoreCollision(const Collider2D* a, const Collider2D* b) {
    PhysicsWorld* w = PhysicsWorld::Find();
    return a && b && w && w->IsIgnored(*a, *b);
}
