/*
 * Lets the hero use an item at once or add it to a stored count, and remembers taken items in
 * Prefs. A touch leads to Use or Collect, and both mark the item's key through Save. On the next
 * visit Start reads that key and removes the item. A saveID of -1 switches this memory off.
 */
#include "world/CollectableItem.h"

#include "hero/Hero.h"
#include "level/LevelSignals.h"
#include "level/UILevelInfo.h"
#include "platform/base/Mathf.h"
#include "platform/core/Codecs.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/storage/Prefs.h"

void CollectableItem::Start() {
    if (saveID == -1 || Prefs::GetInt(SaveKey(), 0) != 1) return;
    // Taken in an earlier visit: it counts as a found secret again and is gone.
    UILevelInfo::AddData(Tally::secrets, 1);
    UILevelInfo::SaveData();
    Destroy(gameObject());
}

void CollectableItem::OnTriggerEnter2D(Collider2D* other) {
    // The exact type test leaves one kind of collider that can take the item, so the hero's other
    // shapes pass through without effect.
    if (isTriggered || !other || !other->IsExactly<CapsuleCollider2D>()) return;
    if (!Hero::Of(other->gameObject())) return;
    if (instantUse)
        Use();
    else
        Collect();
    // Blocks a second touch during the 0.01 s before the object goes.
    isTriggered = true;
    Destroy(gameObject(), 0.01f);
}

void CollectableItem::Use() {
    Character* hero = Hero::Active();
    if (hero) {
        Vector3 p = Hero::TransformOf(hero)->position();
        // Energy and health drop the fraction, so 2.9 gives 2; immortality takes the value as it
        // is.
        int amount = int(value);
        switch (type) {
            case GameItemType::Immortality:
                Hero::SetImmortality(hero, value);
                break;
            case GameItemType::Energy:
                // The signal takes losses as positive numbers, so a gain of 5 is sent as -5.
                LevelSignals::energyNumber(-amount, Vector2{p.x, p.y + 1});
                Hero::SetEnergy(hero, Hero::Energy(hero) + amount);
                break;
            case GameItemType::Health:
                LevelSignals::heroDamageNumber(-amount, Vector2{p.x, p.y + 1});
                Hero::SetHealth(hero, Hero::Health(hero) + amount);
                break;
            case GameItemType::Collectable:
                break;
        }
        if (effect) Instantiate(effect, p, {}, Hero::TransformOf(hero));
    }
    Save();
    // Indexed by GameItemType, so the order must match the enum's values: Energy is 1 and picks
    // the second name.
    static const char* kNames[] = {"Health", "Energy", "Immortality", "Collectable"};
    if (hero) Hero::SetSound(hero, 1, kNames[int(type)], false, 0);
}

void CollectableItem::Collect() {
    const std::string key = "Item_" + link;
    // Items with the same link share one count, which stops at the integer limit instead of
    // wrapping.
    Prefs::SetInt(key, Mathf::SaturatingAdd(Prefs::GetInt(key, 0), 1));
    Save();
    // Save returns early when saveID is -1, so the new count needs its own write.
    Prefs::Save();
    if (Character* hero = Hero::Active()) Hero::SetSound(hero, 1, "Item", false, 0);
    Destroy(gameObject());
}

void CollectableItem::Save() {
    if (saveID == -1) return;
    Prefs::SetInt(SaveKey(), 1);
    // A crash after the pick-up must not bring the item back.
    Prefs::Save();
}

void CollectableItem::Reflect(Fields<CollectableItem>& f) {
    f("link", &CollectableItem::link);
    f("lang", &CollectableItem::lang);
    f("value", &CollectableItem::value);
    f("saveID", &CollectableItem::saveID);
    // "type" names the component in scene data, so the kind of item is bound as "itemType".
    f("itemType", &CollectableItem::type);
    f("instantUse", &CollectableItem::instantUse);
    f("effect", &CollectableItem::effect);
    f.State("isTriggered", &CollectableItem::isTriggered);
}
REGISTER_COMPONENT(CollectableItem);
