/*
 * Publishes the component on Awake in a static reference of its own, separate from
 * OnstaticKnopka's.
 */
#include "legacy/OnstaticKnopka2.h"

#include "platform/core/Reflect.h"

namespace legacy {

void OnstaticKnopka2::Awake() { activeOnstaticKnopka2 = this; }

void OnstaticKnopka2::Reflect(Fields<OnstaticKnopka2>& /*f*/) {}

}  // namespace legacy
REGISTER_COMPONENT_AS(legacy::OnstaticKnopka2, "OnstaticKnopka2");
