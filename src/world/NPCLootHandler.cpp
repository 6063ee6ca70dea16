/*
 * Settles enemies' drops at level start and spawns them on request. Start writes the rolled
 * amounts back into each NPCLoot and adds its coins to the level's total, so RiseLoot later only
 * reads fixed numbers. The static RiseLoot reaches the handler through lootHandler, which Awake
 * must have set first. Coins and items both pass through CreateJumpingObject.
 */
#include "world/NPCLootHandler.h"

#include "level/UILevelInfo.h"
#include "platform/base/Log.h"
#include "platform/base/Mathf.h"
#include "platform/base/Random.h"
#include "platform/core/Codecs.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Transform.h"
#include "world/NPCLoot.h"

void NPCLootHandler::Awake() { lootHandler = this; }

NPCLootHandler::NPCLootBase NPCLootHandler::Roll(const NPCLootBase& source) const {
    // Only settled amounts are filled in; the title, ranges and random flags keep their defaults,
    // since the result is no longer a set of options.
    NPCLootBase rolled;
    rolled.expectedCoins = source.useRandomRange
                               ? Random::Range(source.expectedCoinsMin, source.expectedCoinsMax)
                               : source.expectedCoins;
    for (const auto& item : source.itemsForDrop) {
        // An item stays in the drop when its chance reaches the roll: chance 0 still drops 1 time in 100.
        if (item.chance < float(Random::Range(0, 100))) continue;
        // The chance is not copied: an entry in the rolled list has already been won, and
        // _RiseLoot does not test it.
        NPCLootBase::LootItem copy;
        copy.name = item.name;
        copy.preff = item.preff;
        copy.useRandomRange = item.useRandomRange;
        copy.expectedItems = item.useRandomRange ? Random::Range(item.expectedItemsMin, item.expectedItemsMax)
                                                 : item.expectedItems;
        rolled.itemsForDrop.push_back(std::move(copy));
    }
    return rolled;
}

void NPCLootHandler::Start() {
    for (NPCLoot* loot : FindObjectsOfType<NPCLoot>()) {
        // SOLID loot is not rolled and keeps its own amounts, yet its coins still count in the
        // total below.
        if (loot->lootType != NPCLootType::SOLID) {
            const NPCLootBase* source = &loot->lootBase;
            // DEFAULT takes the handler's table by rank, so AVERAGE reads lootBase[2]; RECALCULATE
            // rolls the enemy's own settings.
            if (loot->lootType == NPCLootType::DEFAULT) {
                const size_t rank = size_t(loot->NPCrank);
                // A negative rank becomes a huge size_t and is caught here too. Such an enemy
                // keeps its own settings, and its coins are not added to the total.
                if (rank >= lootBase.size()) {
                    Log::Warning("NPCLootHandler: no loot table for rank " + std::to_string(rank) + " of " +
                                 loot->gameObject()->name);
                    continue;
                }
                source = &lootBase[rank];
            }
            // The source may be this enemy's own lootBase, so the roll has to finish before that
            // field is overwritten.
            NPCLootBase rolled = Roll(*source);
            loot->lootBase = std::move(rolled);
        }
        // The count is read after the roll, so the total uses the same number that _RiseLoot will
        // spawn from.
        if (UILevelInfo* info = UILevelInfo::levelInfo.get())
            info->coinsCountOfMonsters =
                Mathf::SaturatingAdd(info->coinsCountOfMonsters, loot->lootBase.expectedCoins);
    }
}

void NPCLootHandler::RiseLoot(NPCLoot* loot) {
    if (!lootHandler || !loot) return;
    lootHandler->_RiseLoot(loot);
}

void NPCLootHandler::_RiseLoot(NPCLoot* loot) {
    Vector3 p = loot->transform()->position();
    // Each coin is a separate object; a count of zero or less spawns none.
    for (int i = 0; i < loot->lootBase.expectedCoins; ++i) CreateJumpingObject(coinPreff, {p.x, p.y});
    for (const auto& item : loot->lootBase.itemsForDrop)
        for (int i = 0; i < item.expectedItems; ++i) CreateJumpingObject(item.preff, {p.x, p.y});
}

void NPCLootHandler::CreateJumpingObject(const Template& itemToAdd, Vector2 position) {
    if (!itemToAdd) return;
    GameObject* container = itemDropPreff ? Instantiate(itemDropPreff, {position.x, position.y, 0}) : nullptr;
    if (!container) {
        // Without a drop container the pick-up still lands where the enemy fell.
        Instantiate(itemToAdd, {position.x, position.y, 0});
        return;
    }
    if (GameObject* item = Instantiate(itemToAdd, container->transform()))
        item->transform()->SetLocalPosition({0, 0, 0});
}

void NPCLootHandler::NPCLootBase::LootItem::Reflect(Fields<LootItem>& f) {
    f("name", &LootItem::name);
    f("preff", &LootItem::preff);
    f("chance", &LootItem::chance);
    f("expectedItems", &LootItem::expectedItems);
    f("useRandomRange", &LootItem::useRandomRange);
    f("expectedItemsMin", &LootItem::expectedItemsMin);
    f("expectedItemsMax", &LootItem::expectedItemsMax);
}

void NPCLootHandler::NPCLootBase::Reflect(Fields<NPCLootBase>& f) {
    f("title", &NPCLootBase::title);
    f("expectedCoins", &NPCLootBase::expectedCoins);
    f("useRandomRange", &NPCLootBase::useRandomRange);
    f("expectedCoinsMin", &NPCLootBase::expectedCoinsMin);
    f("expectedCoinsMax", &NPCLootBase::expectedCoinsMax);
    f("itemsForDrop", &NPCLootBase::itemsForDrop);
}

void NPCLootHandler::Reflect(Fields<NPCLootHandler>& f) {
    f("coinPreff", &NPCLootHandler::coinPreff);
    f("itemDropPreff", &NPCLootHandler::itemDropPreff);
    f("lootBase", &NPCLootHandler::lootBase);
}
REGISTER_COMPONENT(NPCLootHandler);
