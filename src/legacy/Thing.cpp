#include "legacy/Thing.h"

#include "legacy/Data.h"
#include "legacy/Effects.h"
#include "platform/core/Reflect.h"

namespace legacy {

void Thing::OnTriggerEnter() {
    // Removal takes effect at the end of the frame; a second contact before then counts nothing.
    if (taken_) return;
    taken_ = true;
    Data::score += 1;
    Remove(gameObject());
}

void Thing::Reflect(Fields<Thing>& f) { f.Method("OnTriggerEnter", &Thing::OnTriggerEnter); }

}  // namespace legacy
REGISTER_COMPONENT_AS(legacy::Thing, "Thing");
