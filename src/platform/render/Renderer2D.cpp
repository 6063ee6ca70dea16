/*
 * Registers each world renderer for its lifetime, stamps it with a rising creation number and
 * turns sorting layer names into indices.
 */
#include "platform/render/Renderer2D.h"

#include <fstream>
#include <vector>

#include "platform/base/Paths.h"
#include "platform/core/Reflect.h"
#include "platform/core/Registry.h"

namespace {
std::uint64_t nextCreation = 0;
}

Renderer2D::Renderer2D(Kind kind) : creation_(++nextCreation), kind_(kind) {
    Registry<Renderer2D>::Add(this);
}
Renderer2D::~Renderer2D() { Registry<Renderer2D>::Remove(this); }

int Renderer2D::SortingLayerIndex(const std::string& name) {
    // Built on the first call only, so later changes to the file go unseen while the program runs.
    static const std::vector<std::string> layers = [] {
        std::vector<std::string> list;
        std::ifstream in(Paths::ContentDir() / "sorting_layers.json");
        if (in) {
            try {
                for (auto& n : json::parse(in)) list.push_back(n.get<std::string>());
            } catch (const std::exception&) {
                // A bad entry also drops the names read before it, so the built-in list never
                // mixes with half a file.
                list.clear();
            }
        }
        if (list.empty()) list = {"Background", "Default", "Foreground", "UI"};
        return list;
    }();
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i] == name) return int(i);
    return 1;  // unknown layers sort with Default
}
