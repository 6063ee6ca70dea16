/*
 * Opens the address at a given list position.
 */
#include "ui/BrowseLinks.h"

#include "platform/core/Reflect.h"
#include "platform/services/Device.h"

void BrowseLinks::OpenURL(int ID) {
    // With three entries 0 to 2 open, while -1 and 3 are ignored.
    if (ID < 0 || size_t(ID) >= URLList.size()) return;
    Device::OpenURL(URLList[size_t(ID)]);
}

void BrowseLinks::Reflect(Fields<BrowseLinks>& f) {
    f("URLList", &BrowseLinks::URLList);
    f.Method("OpenURL", &BrowseLinks::OpenURL);
}
REGISTER_COMPONENT(BrowseLinks);
