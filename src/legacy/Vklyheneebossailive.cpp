/*
 * Registers the component and its boss reference with reflection; it has no behaviour of its own.
 */
#include "legacy/Vklyheneebossailive.h"

#include "platform/core/Reflect.h"

namespace legacy {

void Vklyheneebossailive::Reflect(Fields<Vklyheneebossailive>& f) { f("boss", &Vklyheneebossailive::boss); }

}  // namespace legacy
REGISTER_COMPONENT_AS(legacy::Vklyheneebossailive, "Vklyheneebossailive");
