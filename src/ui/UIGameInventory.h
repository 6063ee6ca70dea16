#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"

// The bag: a panel of the player's items, opened from the level.
class UIGameInventory : public Behaviour {
public:
    Ref<GameObject> openButton;
    Ref<GameObject> inventoryField;

    static inline Ref<UIGameInventory> gameInventory;

    // True while the bag's panel is shown; a missing bag counts as closed.
    static bool IsActive();
    void ShowInventory();
    void HideInventory();
    static void GetItemEffect(const std::string& name, float time);

    static void Reflect(Fields<UIGameInventory>& f);

protected:
    void Awake() override;
};
