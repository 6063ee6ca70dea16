#pragma once
#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <memory_resource>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/physics/Collision2D.h"

class Collider2D;
class Rigidbody2D;
class Joint2D;
class Behaviour;
class GameObject;

// The Box2D world of the running engine. Each fixed step: push transform moves, joints and shape edits into
// Box2D, step, write bodies back to transforms, then deliver the contacts of the step (Enter, Stay while
// touching, Exit) once per collider pair. Created by the first body, collider or query.
class PhysicsWorld : public EngineSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    static PhysicsWorld* Get();   // the current engine's, created on first use; nullptr without an engine
    static PhysicsWorld* Find();  // only if it exists

    b2World& world() { return world_; }
    b2Body* ground() { return ground_; }  // the world's anchor for joints without a connected body
    std::uint64_t stepCount() const { return steps_; }
    int pairCount() const { return int(pairs_.size()); }

    void OnPhysicsStep(float dt) override;
    void OnSceneUnloading(Scene& scene) override;

    // Called by the components.
    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);
    void AttachCollider(Collider2D& collider);
    void DetachCollider(Collider2D& collider, bool sendExit);
    void ReattachSubtree(GameObject& root);
    void AddJoint(Joint2D& joint);
    void RemoveJoint(Joint2D& joint);
    void Teleport(Rigidbody2D& body);
    void Rebuild(Collider2D& collider);
    void RebuildBodyColliders(Rigidbody2D& body);
    bool Overlaps(const Collider2D& a, const Collider2D& b) const;
    static Collider2D* ColliderOf(const b2Fixture* fixture);
    void RefilterAll() { refilterAll_ = true; }
    void Refilter(Collider2D& collider);
    bool ShouldCollide(const Collider2D& a, const Collider2D& b) const;
    void SetIgnored(const Collider2D& a, const Collider2D& b, bool ignore);
    bool IsIgnored(const Collider2D& a, const Collider2D& b) const;
    void ForgetIgnored(const Collider2D& collider);  // a destroyed collider's ignore pairs go with it
    int ignoredCount() const { return int(ignored_.size()); }

private:
    class Filter;
    class Goodbye;
    struct Pair {
        Collider2D* a;
        Collider2D* b;
        std::uint64_t stamp;
        bool trigger;
        int event;  // index in this step's events, -1 when none yet
    };
    enum class Phase : std::uint8_t { Enter, Stay, Exit };
    struct Event {
        Collider2D* a;
        Collider2D* b;
        std::uint64_t key;
        Phase phase;
        bool trigger;
        int contactBegin, contactCount;  // in contacts_, seen from a
    };

    static std::uint64_t Key(const Collider2D& a, const Collider2D& b);
    static std::uint64_t Key(int a, int b);
    void DropPartner(int id, int partner);
    template <class T>
    static void SwapRemove(std::vector<T*>& list, T& item);
    void SyncBeforeStep(float dt);
    void SyncAfterStep();
    void Collect();
    void Touch(Collider2D* a, Collider2D* b, b2Contact* contact);
    Rigidbody2D* NearestBody(const Collider2D& collider) const;
    void SendExitNow(Collider2D& collider);
    void ScanNonDynamic();
    void Deliver();
    void DeliverEvent(const Event& e);
    const std::vector<Behaviour*>& ReceiversOf(Collider2D& collider);
    void DeliverSide(Collider2D* self, Collider2D* other, Phase phase, bool trigger,
                     const Collision2D* collision);
    void BuildFixtures(Collider2D& collider);
    void DestroyFixtures(Collider2D& collider);

    b2World world_;
    b2Body* ground_ = nullptr;
    struct RawContact {
        int event;
        ContactPoint2D point;
    };
    std::vector<RawContact> raw_;
    std::unique_ptr<Filter> filter_;
    std::unique_ptr<Goodbye> goodbye_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    std::vector<Joint2D*> joints_;
    // Pairs begin and end every step and ignore pairs are added as fighters meet: their nodes come from a
    // pool that keeps what it handed out, so a steady step takes nothing from the heap.
    std::pmr::unsynchronized_pool_resource pool_;
    std::pmr::unordered_map<std::uint64_t, Pair> pairs_{&pool_};
    std::pmr::unordered_set<std::uint64_t> ignored_{&pool_};
    std::pmr::unordered_multimap<int, int> ignoredWith_{&pool_};  // each side of an ignore pair, by id
    std::vector<Event> events_;
    std::vector<ContactPoint2D> contacts_;
    std::vector<ContactPoint2D> flipped_;  // contacts_ seen from the other collider
    std::vector<int> countScratch_;
    std::vector<Behaviour*> receivers_;
    std::vector<float> keyScratch_;
    std::vector<b2Fixture*> queryScratch_;
    std::vector<Rigidbody2D*> moved_;  // bodies whose transforms were moved, in the order they go back
    std::uint64_t steps_ = 0;
    float dt_ = 0.02f;
    int delivering_ = 0;
    std::uint64_t pairsEnded_ = 0;  // pairs erased outside Collect, so delivery knows when to look
    bool refilterAll_ = false;
};
