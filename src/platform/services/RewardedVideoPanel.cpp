/*
 * Draws the desktop ad panel and turns a click on its button, or Escape, into a close request. The
 * video calls the attached hook when it opens, on each frame of the countdown and when it closes,
 * and each call rebuilds the overlay list from scratch. Input is read in the same hook, so it has
 * effect only while the panel is visible.
 */
#include "platform/services/RewardedVideoPanel.h"

#include "platform/base/MainThread.h"
#include "platform/input/Input.h"
#include "platform/render/DrawList.h"
#include "platform/services/Device.h"

namespace RewardedVideoPanel {
// Sits 20 from the top and right edges: at width 1280 it spans x 1210 to 1260 and y 20 to 70.
Box CloseButton(int width, int /*height*/) { return {float(width) - 70.f, 20.f, 50.f, 50.f}; }

void Attach(DesktopRewardedVideo& video) {
    DesktopRewardedVideo* target = &video;
    video.SetPanelHook([target](const DesktopRewardedVideo::Panel& panel) {
        DrawList& list = DrawList::Overlay();
        // Clearing before the visibility check is what removes the panel on close; whatever else
        // was in this list goes too.
        list.Clear();
        if (!panel.visible) return;
        Resolution screen = Device::ScreenSize();
        float w = float(screen.width), h = float(screen.height);
        Box close = CloseButton(screen.width, screen.height);

        DrawItem back;
        back.w = w;
        back.h = h;
        back.color = {0, 0, 0, 0.92f};
        list.Add(back);
        DrawItem title;
        title.kind = DrawItem::Kind::Text;
        title.text = "<b>" + panel.title + "</b>";
        title.fontSize = 40;
        title.align = 1;
        title.y = h * 0.4f;
        title.w = w;
        title.color = Color::white();
        list.Add(title);
        // Copies the title for its alignment, width and colour, changing only what differs.
        DrawItem count = title;
        count.text = std::to_string(panel.SecondsLeft());
        count.fontSize = 64;
        count.y = h * 0.55f;
        list.Add(count);
        DrawItem button;
        button.kind = DrawItem::Kind::OutlineRect;
        button.x = close.x;
        button.y = close.y;
        button.w = close.w;
        button.h = close.h;
        button.thickness = 3;
        button.color = Color::white();
        list.Add(button);
        DrawItem cross = title;
        cross.text = "X";
        cross.fontSize = 32;
        cross.x = close.x;
        cross.y = close.y + 8;
        cross.w = close.w;
        list.Add(cross);

        // Mouse y counts from the bottom; the panel from the top.
        Vector2 mouse = Input::mousePosition();
        // With a height of 720, a mouse y of 680 becomes 40, inside the button.
        bool clicked = Input::GetMouseButtonDown(0) && close.Contains(mouse.x, h - mouse.y);
        // Closing re-enters the panel hook; let the video finish its tick first.
        if (clicked || Input::GetKeyDown(KeyCode::Escape))
            MainThread::Post([target] { target->PressClose(); });
    });
}
}  // namespace RewardedVideoPanel
