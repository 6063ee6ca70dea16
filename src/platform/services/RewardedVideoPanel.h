#pragma once
#include "platform/services/RewardedVideo.h"

// Draws the desktop's rewarded-video panel over everything and lets the player close it early
// (Escape, or a click on the close button).
namespace RewardedVideoPanel {
void Attach(DesktopRewardedVideo& video);
// The close button in window pixels (origin top left), for a window of the given size.
struct Box {
    float x, y, w, h;
    bool Contains(float px, float py) const { return px >= x && px <= x + w && py >= y && py <= y + h; }
};
Box CloseButton(int width, int height);
}  // namespace RewardedVideoPanel
