#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Behaviour.h"

// Ordering shared by everything drawn in the world.
class Renderer2D : public Behaviour {
public:
    enum class Kind { Sprite, Line, Text, Other };  // what the world draw does with it, without a cast
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    std::uint64_t creationOrder() const { return creation_; }
    Kind kind() const { return kind_; }
    static int SortingLayerIndex(const std::string& name);  // from data/sorting_layers.json, else built in

    ~Renderer2D() override;
    Renderer2D(const Renderer2D&) = delete;
    Renderer2D& operator=(const Renderer2D&) = delete;

protected:
    explicit Renderer2D(Kind kind = Kind::Other);

private:
    std::uint64_t creation_;
    Kind kind_;
};
