/*
 * Binds the group's four fields to the names they are reflected under and registers the component
 * type.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/Reflect.h"

void CanvasGroup::Reflect(Fields<CanvasGroup>& f) {
    f("alpha", &CanvasGroup::alpha);
    f("interactable", &CanvasGroup::interactable);
    f("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    f("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}
REGISTER_COMPONENT(CanvasGroup);
