/*
 * Holds the two shared draw lists, each built on first use.
 */
#include "platform/render/DrawList.h"

DrawList& DrawList::UI() {
    static DrawList list;
    return list;
}

DrawList& DrawList::Overlay() {
    static DrawList list;
    return list;
}
