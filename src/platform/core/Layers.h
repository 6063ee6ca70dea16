#pragma once
#include <array>
#include <bitset>
#include <cstdint>
#include <initializer_list>
#include <string>

// The 32 named layers and which pairs of them collide (data/layers.json).
class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr int kIgnoreRaycast = 2;

    // Reads layers.json from the content folder; missing file = the defaults. Throws DataError when damaged.
    static void Load();
    static int NameToLayer(const std::string& name);  // -1 when unknown
    static const std::string& LayerToName(int layer);
    static bool Collides(int a, int b);
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static std::uint32_t CollisionMask(int layer);  // the layers `layer` collides with
};

// A set of layers as bits.
namespace LayerMask {
int NameToLayer(const std::string& name);
const std::string& LayerToName(int layer);
std::uint32_t GetMask(std::initializer_list<const char*> names);
inline constexpr std::uint32_t Everything = 0xffffffffu;
inline constexpr std::uint32_t DefaultRaycastLayers = ~(1u << Layers::kIgnoreRaycast);
}  // namespace LayerMask
