#include "world/ItemCatch.h"

#include "platform/core/Reflect.h"
#include "ui/UILevelInfo.h"

void ItemCatch::OnDestroy() { UILevelInfo::AddData(2, 1); }

void ItemCatch::Reflect(Fields<ItemCatch>& /*f*/) {}
REGISTER_COMPONENT(ItemCatch);
