/*
 * Fills one shop entry and reports its click; the ID stored by FillItem is what ClickItem later
 * passes on.
 */
#include "ui/UIShopItem.h"

#include "platform/core/Reflect.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/ShopManager.h"

void UIShopItem::FillItem(int itemID, const std::string& iconSprite, const std::string& titleText,
                          const std::string& coastText) {
    // Stored regardless of which labels are assigned, so a partly filled entry can still be
    // selected.
    ID = itemID;
    if (title) title->text = titleText;
    if (coast) coast->text = coastText;
    if (icon) icon->sprite = iconSprite;
}

// Does nothing while no shop is registered.
void UIShopItem::ClickItem() {
    if (ShopManager* shop = ShopManager::shopManager.get()) shop->SelectItem(ID);
}

void UIShopItem::Reflect(Fields<UIShopItem>& f) {
    f("title", &UIShopItem::title);
    f("coast", &UIShopItem::coast);
    f("icon", &UIShopItem::icon);
    f("ID", &UIShopItem::ID);
    f.Method("ClickItem", &UIShopItem::ClickItem);
}
REGISTER_COMPONENT(UIShopItem);
