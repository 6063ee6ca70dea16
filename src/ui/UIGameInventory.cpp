#include "ui/UIGameInventory.h"

#include "platform/core/Codecs.h"
#include "platform/core/Reflect.h"

bool UIGameInventory::IsActive() {
    return gameInventory && gameInventory->inventoryField && gameInventory->inventoryField->activeSelf();
}

void UIGameInventory::ShowInventory() {
    if (inventoryField) inventoryField->SetActive(true);
    if (openButton) openButton->SetActive(false);
}

void UIGameInventory::HideInventory() {
    if (inventoryField) inventoryField->SetActive(false);
    if (openButton) openButton->SetActive(true);
}

void UIGameInventory::GetItemEffect(const std::string& /*name*/, float /*time*/) {
    if (!gameInventory) return;
}

void UIGameInventory::Awake() { gameInventory = this; }

void UIGameInventory::Reflect(Fields<UIGameInventory>& f) {
    f("openButton", &UIGameInventory::openButton);
    f("inventoryField", &UIGameInventory::inventoryField);
    f.Method("ShowInventory", &UIGameInventory::ShowInventory);
    f.Method("HideInventory", &UIGameInventory::HideInventory);
}
REGISTER_COMPONENT(UIGameInventory);
