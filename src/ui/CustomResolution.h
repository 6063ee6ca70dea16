#pragma once
#include <string>

#include "platform/core/ReflectDecl.h"

// One screen resolution the settings offer.
struct CustomResolution {
    int width = 0;
    int height = 0;

    static constexpr int kMinWidth = 640;
    static constexpr int kMinHeight = 360;

    std::string Label() const { return std::to_string(width) + "x" + std::to_string(height); }
    // Not below 640x360, and one the display offers (any size when the display names none).
    bool Usable() const;

    static void Reflect(Fields<CustomResolution>& f);
};
