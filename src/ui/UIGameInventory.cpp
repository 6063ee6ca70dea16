/*
 * Runs the hero's bag. ShowInventory locks the hero and reads the counts from Prefs, UseItemID
 * only queues uses in useCount, and HideInventory takes them off the stored counts and applies
 * their effects, so a potion changes the hero only once the bag closes. The toggle signal,
 * LevelHolds and UseItemID all go by IsActive, which reads the state of inventoryField. The static
 * calls work through the instance set in Awake.
 */
#include "ui/UIGameInventory.h"

#include <algorithm>

#include "hero/Character.h"
#include "level/LevelHolds.h"
#include "level/LevelSignals.h"
#include "platform/base/Log.h"
#include "platform/core/Codecs.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/render/Camera.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "services/achievements/AchievementManager.h"
#include "ui/UIDamageNumbers.h"
#include "ui/UIDialogs.h"
#include "ui/UILevelEnd.h"
#include "ui/UIPauseManager.h"
#include "ui/UIPortretDialogs.h"

void GameItem::Reflect(Fields<GameItem>& f) {
    f("link", &GameItem::link);
    f.State("count", &GameItem::count);
    f("type", &GameItem::type);
    f("effect", &GameItem::effect);
    f("value", &GameItem::value);
    f("button", &GameItem::button);
    f("text", &GameItem::text);
    f.State("useCount", &GameItem::useCount);
}

bool UIGameInventory::IsActive() {
    return gameInventory && gameInventory->inventoryField && gameInventory->inventoryField->activeSelf();
}

void UIGameInventory::Awake() {
    gameInventory = this;
    LevelHolds::AnswerBag(&IsActive);
}

void UIGameInventory::OnDestroy() {
    // When another bag has already replaced this one in gameInventory, its answer must stay
    // installed.
    if (!gameInventory || gameInventory.get() == this) LevelHolds::AnswerBag(nullptr);
}

void UIGameInventory::Start() {
    LoadCounts();
    UpdateItems();
}

void UIGameInventory::LoadCounts() {
    for (auto& item : items) item.count = Prefs::GetInt(item.Key(), 0);
}

void UIGameInventory::UpdateItems() {
    for (auto& item : items) {
        int available = item.available();
        if (item.button) item.button->interactable = available > 0;
        if (item.text) {
            std::string shown = std::to_string(available);
            item.text->text = shown;
            // Up to three digits use the larger font: 999 is drawn at 22, 1000 at 18.
            item.text->fontSize = shown.size() < 4 ? 22.f : 18.f;
        }
    }
}

void UIGameInventory::ShowInventory() {
    Character* hero = Character::activeCharacter.get();
    // Returning here changes nothing, so a hero locked by a dialog or another screen stays as he
    // was.
    if (UIDialogs::isEnabled() || UIPortretDialogs::isEnabled || UIPauseManager::isPaused() ||
        UILevelEnd::isActive() || (hero && hero->tempCamera))
        return;
    if (inventoryField) inventoryField->SetActive(true);
    if (openButton) openButton->SetActive(false);
    if (hero) hero->LockPlayer(true);
    // The stored counts may have changed since Start. The refresh must also come before the loop
    // below, which picks the first button that UpdateItems left interactable.
    LoadCounts();
    UpdateItems();
    for (auto& item : items)
        if (item.button && item.button->interactable) {
            EventSystem::SetSelectedGameObject(item.button->gameObject());
            return;
        }
    // An empty bag still has its Close under the keys.
    if (inventoryField)
        for (Button* b : inventoryField->GetComponentsInChildren<Button>())
            if (b->IsInteractable()) {
                EventSystem::SetSelectedGameObject(b->gameObject());
                return;
            }
}

void UIGameInventory::UseItemID(int ID) {
    Character* hero = Character::activeCharacter.get();
    // Uses are taken only while the bag is open, because closing it is what applies them.
    if (ID < 0 || ID >= int(items.size()) || !hero || !IsActive()) return;
    GameItem& item = items[ID];
    if (item.available() <= 0) return;
    int q = item.useCount;
    switch (item.type) {
        case GameItemType::Immortality:
            // Only one use can be queued, and none while the hero is already immortal.
            if (q > 0 || hero->isImmortal()) return;
            break;
        case GameItemType::Energy:
            // Queued uses count as if already drunk, at kQueuedPotion points each. If that were
            // 20, a hero with energy 60 could queue two, and the third would be refused because 60
            // + 40 reaches 100.
            if (hero->energy() + kQueuedPotion * q >= 100) return;
            break;
        case GameItemType::Health:
            if (hero->health() + kQueuedPotion * q >= 100) return;
            break;
        case GameItemType::Collectable:
            break;
    }
    hero->SetSound(0, "PotionUse", false, 0);
    ++item.useCount;
    UpdateItems();
}

void UIGameInventory::HideInventory() {
    if (inventoryField) inventoryField->SetActive(false);
    if (openButton) openButton->SetActive(true);
    Character* hero = Character::activeCharacter.get();
    if (hero) hero->LockPlayer(false);
    bool changed = false;
    for (auto& item : items) {
        int n = item.useCount;
        if (n == 0) continue;
        // The queue is emptied before Apply, so the same uses cannot be spent again the next time
        // the bag closes.
        item.useCount = 0;
        // Taken from what is stored now: a pick-up or a purchase since the bag opened is kept.
        item.count = std::max(0, Prefs::GetInt(item.Key(), 0) - n);
        // With 5 stored and 2 queued, 3 is written back; a stored count smaller than the queue
        // ends at 0.
        Prefs::SetInt(item.Key(), item.count);
        changed = true;
        Apply(item, n);
    }
    // One save covers all items, and closing the bag without using anything writes nothing.
    if (changed) Prefs::Save();
    UpdateItems();
}

void UIGameInventory::Apply(GameItem& item, int n) {
    Character* hero = Character::activeCharacter.get();
    if (!hero) return;
    Vector3 p = hero->transform()->position();
    Vector2 over{p.x, p.y + 1};
    // All queued uses act as one sum: 3 uses of value 25 give 75. A fraction is cut off.
    int amount = int(float(n) * item.value);
    auto effect = [&] {
        if (item.effect) Instantiate(item.effect, p, {}, hero->transform());
    };
    switch (item.type) {
        case GameItemType::Health:
            hero->SetHealth(hero->health() + amount);
            // The gain is passed negated, since this call takes a damage figure; the energy case
            // does the same.
            UIDamageNumbers::CreateDamageFrameCharacter(-amount, over);
            effect();
            AchievementManager::SetData("Useses", "Heal_001", n);
            break;
        case GameItemType::Energy:
            hero->SetEnergy(hero->energy() + amount);
            UIDamageNumbers::CreateManaFrame(-amount, over);
            effect();
            AchievementManager::SetData("Useses", "Energy_001", n);
            break;
        case GameItemType::Immortality:
            // The test comes before SetImmortality, which could otherwise make the hero immortal
            // first and suppress the effect.
            if (!hero->isImmortal()) effect();
            // The item's value is passed as it stands, not multiplied by n, which fits the single
            // use UseItemID lets into the queue.
            hero->SetImmortality(item.value);
            AchievementManager::SetData("Useses", "Immortal_001", n);
            break;
        case GameItemType::Collectable:
            break;
    }
    // The array is indexed by the numeric value of GameItemType, so its order must follow that
    // enum, and a new type needs an entry here.
    static const char* sounds[] = {"Health", "Energy", "Immortality", "Collectable"};
    hero->SetSound(1, sounds[int(item.type)], false, 0);
}

// Shows an item's effect on the hero without touching any count. The loop does not stop at the
// first match, so each item with this link and an effect template makes one.
void UIGameInventory::GetItemEffect(const std::string& name, float time) {
    UIGameInventory* bag = gameInventory.get();
    Character* hero = Character::activeCharacter.get();
    if (!bag || !hero) return;
    Vector3 p = hero->transform()->position();
    for (auto& item : bag->items)
        if (item.link == name && item.effect) {
            GameObject* made = Instantiate(item.effect, p, {}, hero->transform());
            // The effect lasts as long as the immunity it shows.
            if (made) Destroy(made, time);
        }
}

void UIGameInventory::Reflect(Fields<UIGameInventory>& f) {
    f("items", &UIGameInventory::items);
    f("openButton", &UIGameInventory::openButton);
    f("inventoryField", &UIGameInventory::inventoryField);
    f.Method("ShowInventory", &UIGameInventory::ShowInventory);
    f.Method("HideInventory", &UIGameInventory::HideInventory);
    f.Method("UseItemID", &UIGameInventory::UseItemID);
    f.Method("UpdateItems", &UIGameInventory::UpdateItems);
}
REGISTER_COMPONENT(UIGameInventory);

namespace {
// The handlers are connected at program start, when no bag need exist yet, so both the toggle and
// GetItemEffect test gameInventory first.
[[maybe_unused]] const bool bagConnected = [] {
    LevelSignals::bagToggled.Connect([] {
        if (!UIGameInventory::gameInventory) return;
        if (UIGameInventory::IsActive())
            UIGameInventory::gameInventory->HideInventory();
        else
            UIGameInventory::gameInventory->ShowInventory();
    });
    LevelSignals::itemEffect.Connect(&UIGameInventory::GetItemEffect);
    return true;
}();
}  // namespace
