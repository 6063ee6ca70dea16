#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

class Image;
class Text;

// One entry of the coin shop's list; its click selects the entry in the shop.
class UIShopItem : public Behaviour {
public:
    Ref<Text> title;
    Ref<Text> coast;
    Ref<Image> icon;
    int ID = 0;

    void FillItem(int itemID, const std::string& iconSprite, const std::string& titleText,
                  const std::string& coastText);
    void ClickItem();

    static void Reflect(Fields<UIShopItem>& f);
};
