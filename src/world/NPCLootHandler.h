#pragma once
#include <string>
#include <vector>

#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"

class NPCLoot;

// How an enemy's loot is settled at level start.
enum class NPCLootType { DEFAULT = 0, RECALCULATE = 1, SOLID = 2 };
REFLECT_ENUM(NPCLootType, DEFAULT, RECALCULATE, SOLID);

// An enemy's rank; it picks the handler's loot table.
enum class NPCRank { VERYEASY = 0, EASY = 1, AVERAGE = 2, DIFFICULT = 3, IMPOSSIBLE = 4, BOSS = 5 };
REFLECT_ENUM(NPCRank, VERYEASY, EASY, AVERAGE, DIFFICULT, IMPOSSIBLE, BOSS);

// The level's loot: rolls every enemy's drop once at level start and throws it out when the enemy dies.
class NPCLootHandler : public Behaviour {
public:
    struct NPCLootBase {
        struct LootItem {
            std::string name;
            Template preff;
            float chance = 0;
            int expectedItems = 0;
            bool useRandomRange = false;
            int expectedItemsMin = 0;
            int expectedItemsMax = 0;
            static void Reflect(Fields<LootItem>& f);
        };
        std::string title;
        int expectedCoins = 0;
        bool useRandomRange = false;
        int expectedCoinsMin = 0;
        int expectedCoinsMax = 0;
        std::vector<LootItem> itemsForDrop;
        static void Reflect(Fields<NPCLootBase>& f);
    };

    static inline Ref<NPCLootHandler> lootHandler;
    static inline bool isUsed = false;

    Template coinPreff;
    Template itemDropPreff;
    std::vector<NPCLootBase> lootBase;

    static void RiseLoot(NPCLoot* loot);
    void CreateJumpingObject(const Template& itemToAdd, Vector2 position);

    static void Reflect(Fields<NPCLootHandler>& f);

protected:
    void Awake() override;
    void Start() override;

private:
    void _RiseLoot(NPCLoot* loot);
    NPCLootBase Roll(const NPCLootBase& source) const;
};
