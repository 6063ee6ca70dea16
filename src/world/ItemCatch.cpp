/*
 * Adds one to the items tally when the component is destroyed.
 */
#include "world/ItemCatch.h"

#include "level/UILevelInfo.h"
#include "platform/core/Reflect.h"

void ItemCatch::OnDestroy() { UILevelInfo::AddData(Tally::items, 1); }

void ItemCatch::Reflect(Fields<ItemCatch>& /*f*/) {}
REGISTER_COMPONENT(ItemCatch);
