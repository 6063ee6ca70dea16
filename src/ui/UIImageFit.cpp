#include "ui/UIImageFit.h"

#include "platform/core/Reflect.h"
#include "platform/services/Device.h"

// Scales by picture size over screen size per axis: 960 on a 1920-wide screen gives 0.5. Zero or
// negative screen sizes return before the division.
void UIImageFit::OnEnable() {
    if (!rect) return;
    Resolution screen = Device::ScreenSize();
    if (screen.width <= 0 || screen.height <= 0) return;
    rect->SetLocalScale({size.x / float(screen.width), size.y / float(screen.height), 0});
}

void UIImageFit::Reflect(Fields<UIImageFit>& f) {
    f("rect", &UIImageFit::rect);
    f("image", &UIImageFit::image);
    f("size", &UIImageFit::size);
}
REGISTER_COMPONENT(UIImageFit);
