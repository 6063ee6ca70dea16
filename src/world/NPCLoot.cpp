/*
 * Forwards an enemy's request to drop its loot to the level's handler, passing itself as the
 * settings to read.
 */
#include "world/NPCLoot.h"

#include "platform/core/Codecs.h"
#include "platform/core/Reflect.h"

void NPCLoot::RiseLoot() { NPCLootHandler::RiseLoot(this); }

void NPCLoot::Reflect(Fields<NPCLoot>& f) {
    f("NPCrank", &NPCLoot::NPCrank);
    f("lootType", &NPCLoot::lootType);
    f("lootBase", &NPCLoot::lootBase);
    f.Method("RiseLoot", &NPCLoot::RiseLoot);
}
REGISTER_COMPONENT(NPCLoot);
