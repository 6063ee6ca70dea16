/*
 * Publishes the component in a static reference on Awake, so other code can reach it without a
 * search.
 */
#include "legacy/OnstaticKnopka.h"

#include "platform/core/Reflect.h"

namespace legacy {

void OnstaticKnopka::Awake() { activeOnstaticKnopka = this; }

void OnstaticKnopka::Reflect(Fields<OnstaticKnopka>& /*f*/) {}

}  // namespace legacy
REGISTER_COMPONENT_AS(legacy::OnstaticKnopka, "OnstaticKnopka");
