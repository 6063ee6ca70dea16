#pragma once
#include <string>

#include "platform/base/Vector.h"

// Immediate-mode labels and boxes over everything, for development. Off by default; while off every call
// returns at once. Positions in pixels from the top left; what is added in a frame is drawn once.
class DebugOverlay {
public:
    static bool enabled() { return enabled_; }
    static void SetEnabled(bool on) { enabled_ = on; }
    static void Label(Vector2 topLeft, const std::string& text, Color color = Color::white(),
                      float fontSize = 14);
    static void Box(float x, float y, float w, float h, Color color, bool filled = false);
    static void Flush();  // by the interface system, after the interface is drawn

private:
    static inline bool enabled_ = false;
};
