/*
 * Checks a resolution against a minimum size and the device's list.
 */
#include "ui/CustomResolution.h"

#include "platform/core/Reflect.h"
#include "platform/services/Device.h"

bool CustomResolution::Usable() const {
    if (width < kMinWidth || height < kMinHeight) return false;
    auto offered = Device::Resolutions();
    // The match is exact: with only 1920x1080 listed, 1280x720 is refused.
    if (offered.empty()) return true;
    for (const auto& r : offered)
        if (r.width == width && r.height == height) return true;
    return false;
}

void CustomResolution::Reflect(Fields<CustomResolution>& f) {
    f("width", &CustomResolution::width);
    f("height", &CustomResolution::height);
}
