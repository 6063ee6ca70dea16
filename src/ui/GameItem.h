#pragma once
#include <string>

#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"

class Button;
class Text;

// What a bag item does when used; the names double as sound names.
enum class GameItemType { Health = 0, Energy = 1, Immortality = 2, Collectable = 3 };
REFLECT_ENUM(GameItemType, Health, Energy, Immortality, Collectable);

// One bag entry. The player owns "Item_<link>" of it; uses queue while the bag is open.
struct GameItem {
    std::string link;
    int count = 0;
    GameItemType type = GameItemType::Health;
    Template effect;
    float value = 0;
    Ref<Button> button;
    Ref<Text> text;
    int useCount = 0;

    GameItem() = default;
    GameItem(std::string itemLink, GameItemType itemType) : link(std::move(itemLink)), type(itemType) {}

    std::string Key() const { return "Item_" + link; }
    int available() const { return count - useCount; }

    static void Reflect(Fields<GameItem>& f);
};
