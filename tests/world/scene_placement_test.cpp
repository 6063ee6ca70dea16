// Every scene of the game draws its objects where they act: a sprite on a child of an object with a
// collider lies at that collider, not where a world position read as a local one would put it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include "TestGame.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace {
// The world box of a collider (rotation left aside: the check looks for gross misplacement; edges and
// polygons count as their offset point).
struct Box {
    float minX = std::numeric_limits<float>::max(), minY = minX, maxX = -minX, maxY = -minX;
    void Add(Vector2 p) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    float Distance(Vector2 p) const {
        float dx = std::max({minX - p.x, 0.f, p.x - maxX}), dy = std::max({minY - p.y, 0.f, p.y - maxY});
        return std::hypot(dx, dy);
    }
};

Box WorldBox(const Collider2D& c) {
    Vector2 half{0, 0};
    if (auto* box = dynamic_cast<const BoxCollider2D*>(&c)) half = {box->size.x / 2, box->size.y / 2};
    if (auto* circle = dynamic_cast<const CircleCollider2D*>(&c)) half = {circle->radius, circle->radius};
    if (auto* capsule = dynamic_cast<const CapsuleCollider2D*>(&c))
        half = {capsule->size.x / 2, capsule->size.y / 2};
    Vector3 at = c.transform()->position(), scale = c.transform()->lossyScale();
    Vector2 centre{at.x + c.offset.x * scale.x, at.y + c.offset.y * scale.y};
    half = {std::fabs(half.x * scale.x), std::fabs(half.y * scale.y)};
    Box world;
    world.Add({centre.x - half.x, centre.y - half.y});
    world.Add({centre.x + half.x, centre.y + half.y});
    return world;
}

// How far each child sprite lies from the collider of the nearest ancestor that has one.
void Check(GameObject* o, const Collider2D* collider, const std::string& scene, float limit) {
    // A body's children are its own dressing (the older hero carries his bars over his head); the check
    // holds the level's standing objects: doors, levers, portals, pools.
    if (o->GetComponent<Rigidbody2D>()) return;
    const Collider2D* own = o->GetComponent<Collider2D>();
    if (auto* sprite = o->GetComponent<SpriteRenderer>(); sprite && collider && !own) {
        Vector3 p = o->transform()->position();
        float d = WorldBox(*collider).Distance({p.x, p.y});
        EXPECT_LE(d, limit) << scene << ": " << o->name << " lies " << d << " from the collider of "
                            << collider->gameObject()->name;
    }
    for (Transform* child : o->transform()->children())
        Check(child->gameObject(), own ? own : collider, scene, limit);
}
}  // namespace

TEST(ScenePlacement, ChildSpritesLieAtTheirParentsCollider) {
    for (const auto& entry : std::filesystem::directory_iterator(TestGame::RepoPath("data/scenes"))) {
        std::string name = entry.path().stem().string();
        if (entry.path().extension() != ".json" || name == "index") continue;
        TestGame game;
        game.LoadScene(name);
        Scene* scene = SceneManager::GetActiveScene();
        ASSERT_TRUE(scene) << name;
        for (const auto& object : scene->objects())
            if (object->IsAlive() && !object->transform()->parent()) Check(object.get(), nullptr, name, 2.5f);
    }
}
