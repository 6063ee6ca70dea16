#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "world/NPCLootHandler.h"

// An enemy's loot settings; replaced by the rolled drop at level start.
class NPCLoot : public Behaviour {
public:
    NPCRank NPCrank = NPCRank::VERYEASY;
    NPCLootType lootType = NPCLootType::DEFAULT;
    NPCLootHandler::NPCLootBase lootBase;

    void RiseLoot();

    static void Reflect(Fields<NPCLoot>& f);
};
