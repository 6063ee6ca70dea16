#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"
#include "ui/GameItem.h"

// The bag: the player's potions; uses queue while it is open and apply when it closes.
class UIGameInventory : public Behaviour {
public:
    static inline Ref<UIGameInventory> gameInventory;
    static constexpr int kQueuedPotion = 50;  // what a queued potion counts for in the refusal rules

    std::vector<GameItem> items;
    Ref<GameObject> openButton;
    Ref<GameObject> inventoryField;

    // True while the bag's panel is shown; a missing bag counts as closed.
    static bool IsActive();
    void ShowInventory();
    void HideInventory();
    void UseItemID(int ID);
    void UpdateItems();
    static void GetItemEffect(const std::string& name, float time);

    static void Reflect(Fields<UIGameInventory>& f);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Start() override;

private:
    void Apply(GameItem& item, int n);
    void LoadCounts();
};
