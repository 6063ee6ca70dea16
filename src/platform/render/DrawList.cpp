#include "platform/render/DrawList.h"

DrawList& DrawList::UI() {
    static DrawList list;
    return list;
}
