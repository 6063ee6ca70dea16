#include "world/ItemCatch.h"

#include "platform/core/Reflect.h"
#include "world/WorldHooks.h"

void ItemCatch::OnDestroy() { WorldHooks::AddData(2, 1); }

void ItemCatch::Reflect(Fields<ItemCatch>& /*f*/) {}
REGISTER_COMPONENT(ItemCatch);
