#pragma once
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/base/Vector.h"
#include "platform/core/Layers.h"

class Collider2D;
class Rigidbody2D;
class Transform;

// The closest hit of a ray; tests false when nothing was hit.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0;
    float fraction = 0;  // of the ray's length; 0 for a ray that starts inside the collider
    Rigidbody2D* rigidbody() const;
    Transform* transform() const;
    explicit operator bool() const { return collider != nullptr; }
};

// World queries and settings. Queries report trigger colliders too; a ray that starts inside a collider
// reports it at distance 0. The default mask is every layer but "Ignore Raycast".
class Physics2D {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static Vector2 gravity();
    static void SetGravity(Vector2 g);

    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                std::uint32_t layerMask = LayerMask::DefaultRaycastLayers);
    // Every collider on the ray, nearest first, each once.
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                                std::uint32_t layerMask = LayerMask::DefaultRaycastLayers);
    static Collider2D* OverlapCircle(Vector2 point, float radius,
                                     std::uint32_t layerMask = LayerMask::DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapCircleAll(
        Vector2 point, float radius, std::uint32_t layerMask = LayerMask::DefaultRaycastLayers);
    static Collider2D* OverlapBox(Vector2 point, Vector2 size, float angle,
                                  std::uint32_t layerMask = LayerMask::DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 point, Vector2 size, float angle,
                                                  std::uint32_t layerMask = LayerMask::DefaultRaycastLayers);
    static Collider2D* OverlapPoint(Vector2 point, std::uint32_t layerMask = LayerMask::DefaultRaycastLayers);

    // Takes effect for the next contacts and queries; pairs already touching get their Exit.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    static void IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider2D* a, const Collider2D* b);
};
