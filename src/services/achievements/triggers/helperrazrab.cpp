/*
 * Registers two methods by name and lets each report its own fixed pair, once per call and with no
 * guard against repeats.
 */
#include "services/achievements/triggers/helperrazrab.h"

#include "platform/core/Reflect.h"

REGISTER_COMPONENT(helperrazrab);

void helperrazrab::Reflect(Fields<helperrazrab>& f) {
    f.Method("helperraz", &helperrazrab::helperraz);
    f.Method("Tainik", &helperrazrab::Tainik);
}

void helperrazrab::helperraz() { Report("Hel_001", "Helprazrab"); }
void helperrazrab::Tainik() { Report("Sam_001", "Samaster"); }
