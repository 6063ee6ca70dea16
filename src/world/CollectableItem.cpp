#include "world/CollectableItem.h"

#include "hero/Character.h"
#include "platform/base/Mathf.h"
#include "platform/core/Codecs.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/storage/Prefs.h"
#include "ui/UIDamageNumbers.h"
#include "ui/UILevelInfo.h"

void CollectableItem::Start() {
    if (saveID == -1 || Prefs::GetInt(SaveKey(), 0) != 1) return;
    // Taken in an earlier visit: it counts as a found secret again and is gone.
    UILevelInfo::AddData(3, 1);
    UILevelInfo::SaveData();
    Destroy(gameObject());
}

void CollectableItem::OnTriggerEnter2D(Collider2D* other) {
    if (isTriggered || !other || !other->IsExactly<CapsuleCollider2D>()) return;
    if (!other->gameObject()->GetComponent<Character>()) return;
    if (instantUse)
        Use();
    else
        Collect();
    isTriggered = true;
    Destroy(gameObject(), 0.01f);
}

void CollectableItem::Use() {
    Character* hero = Character::activeCharacter.get();
    if (hero) {
        Vector3 p = hero->transform()->position();
        int amount = int(value);
        switch (type) {
            case GameItemType::Immortality:
                hero->SetImmortality(value);
                break;
            case GameItemType::Energy:
                UIDamageNumbers::CreateManaFrame(-amount, Vector2{p.x, p.y + 1});
                hero->SetEnergy(hero->energy() + amount);
                break;
            case GameItemType::Health:
                UIDamageNumbers::CreateDamageFrameCharacter(-amount, p.x, p.y + 1);
                hero->SetHealth(hero->health() + amount);
                break;
            case GameItemType::Collectable:
                break;
        }
        if (effect) Instantiate(effect, p, {}, hero->transform());
    }
    Save();
    static const char* kNames[] = {"Health", "Energy", "Immortality", "Collectable"};
    if (hero) hero->SetSound(1, kNames[int(type)], false, 0);
}

void CollectableItem::Collect() {
    const std::string key = "Item_" + link;
    Prefs::SetInt(key, Mathf::SaturatingAdd(Prefs::GetInt(key, 0), 1));
    Save();
    Prefs::Save();
    if (Character* hero = Character::activeCharacter.get()) hero->SetSound(1, "Item", false, 0);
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
