#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Behaviour.h"

// Ordering shared by everything drawn in the world.
class Renderer2D : public Behaviour {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    std::uint64_t creationOrder() const { return creation_; }
    static int SortingLayerIndex(const std::string& name);  // from data/sorting_layers.json, else built in

protected:
    Renderer2D();

private:
    std::uint64_t creation_;
};
