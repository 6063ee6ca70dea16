/*
 * Keeps one process-wide table of layer names and, per layer, a 32-bit mask of the layers it
 * collides with. Load puts the built-in defaults back and then lays layers.json over them; name
 * lookups, collision queries and the LayerMask helpers all read that same table. Indices and masks
 * obtained before a Load can therefore be out of date after it. Changes to a collision pair are
 * written to both layers' masks, which keeps the relation symmetric.
 */
#include "platform/core/Layers.h"

#include <filesystem>
#include <fstream>

#include "platform/base/Paths.h"
#include "platform/core/Reflect.h"
#include "platform/core/SceneLoader.h"

namespace {
struct LayerTable {
    std::array<std::string, Layers::kCount> names;
    // Bit b of masks[a] is set while layers a and b collide.
    std::array<std::uint32_t, Layers::kCount> masks;
    LayerTable() { Defaults(); }
    void Defaults() {
        names = {};
        names[0] = "Default";
        names[1] = "TransparentFX";
        names[2] = "Ignore Raycast";
        names[4] = "Water";
        names[5] = "UI";
        // All bits set: every pair collides, a layer with itself included, until a pair is
        // ignored.
        masks.fill(0xffffffffu);
    }
};
LayerTable& Table() {
    // Built on the first call, so code that runs during static initialisation already sees the
    // defaults.
    static LayerTable table;
    return table;
}
bool InRange(int layer) { return layer >= 0 && layer < Layers::kCount; }
}  // namespace

void Layers::Load() {
    LayerTable& t = Table();
    // Reset first: a missing file then leaves the defaults, and a reload drops earlier ignored
    // pairs, which the code below only adds to.
    t.Defaults();
    auto path = Paths::Content("layers.json");
    std::error_code ec;
    // With the error_code overload a path that cannot be queried counts as missing instead of
    // throwing.
    if (!std::filesystem::is_regular_file(path, ec)) return;
    json doc = SceneLoader::ParseFile(path);
    auto fail = [&](const std::string& what) { throw DataError(path.string() + ": " + what); };
    // The whole table, "" for a free layer: a shorter list would leave the layers scenes and templates
    // name unknown, and the first of them would take the blame.
    if (!doc.is_object() || !doc.contains("layers") || !doc["layers"].is_array() ||
        doc["layers"].size() != kCount)
        fail(
            "expected {\"layers\": [the 32 layer names, \"\" for a free one], \"ignoreCollisions\": "
            "[[a, b], ...]}, got " +
            (doc.is_object() && doc.contains("layers") ? reflect_detail::Describe(doc["layers"])
                                                       : reflect_detail::Describe(doc)));
    // The default names must go before the duplicate test below, or a file that puts "Water" at
    // index 3 would clash with the default at 4.
    t.names = {};
    for (size_t i = 0; i < doc["layers"].size(); ++i) {
        if (!doc["layers"][i].is_string()) fail("layer " + std::to_string(i) + " is not a name");
        std::string name = doc["layers"][i].get<std::string>();
        // Searches the table being filled, so it finds only entries before i. Empty names are
        // exempt because free layers may repeat.
        if (!name.empty() && NameToLayer(name) >= 0)
            fail("layer " + std::to_string(i) + " \"" + name + "\" is named twice");
        t.names[i] = name;
    }
    if (doc.contains("ignoreCollisions")) {
        for (const auto& pair : doc["ignoreCollisions"]) {
            if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string())
                fail("ignoreCollisions entries are pairs of layer names");
            int a = NameToLayer(pair[0].get<std::string>()), b = NameToLayer(pair[1].get<std::string>());
            if (a < 0 || b < 0)
                fail("ignoreCollisions names an unknown layer: " + reflect_detail::Describe(pair));
            IgnoreLayerCollision(a, b, true);
        }
    }
}

int Layers::NameToLayer(const std::string& name) {
    const LayerTable& t = Table();
    // Free slots are skipped, so an empty name gives -1 and not the first free layer.
    for (int i = 0; i < kCount; ++i)
        if (!t.names[size_t(i)].empty() && t.names[size_t(i)] == name) return i;
    return -1;
}

const std::string& Layers::LayerToName(int layer) {
    // Static, so the reference returned for an out-of-range layer stays valid after the call.
    static const std::string none;
    return InRange(layer) ? Table().names[size_t(layer)] : none;
}

bool Layers::Collides(int a, int b) {
    if (!InRange(a) || !InRange(b)) return false;
    return (Table().masks[size_t(a)] >> b) & 1u;
}

void Layers::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!InRange(a) || !InRange(b)) return;
    auto& m = Table().masks;
    if (ignore) {
        // For a = 4 and b = 5, masks[4] loses 0x20 and masks[5] loses 0x10. The range check above
        // also keeps both shifts below 32.
        m[size_t(a)] &= ~(1u << b);
        m[size_t(b)] &= ~(1u << a);
    } else {
        m[size_t(a)] |= 1u << b;
        m[size_t(b)] |= 1u << a;
    }
}

std::uint32_t Layers::CollisionMask(int layer) { return InRange(layer) ? Table().masks[size_t(layer)] : 0; }

namespace LayerMask {
int NameToLayer(const std::string& name) { return Layers::NameToLayer(name); }
const std::string& LayerToName(int layer) { return Layers::LayerToName(layer); }
std::uint32_t GetMask(std::initializer_list<const char*> names) {
    std::uint32_t mask = 0;
    // Unknown names add no bit. With the default names, {"Water", "UI"} gives 0x10 | 0x20 = 0x30.
    for (const char* n : names)
        if (int l = Layers::NameToLayer(n); l >= 0) mask |= 1u << l;
    return mask;
}
}  // namespace LayerMask
