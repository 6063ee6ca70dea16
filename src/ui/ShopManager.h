/*
 * Declares the coin shop and the item record it sells. Each item combines its texts, price, limit
 * and row widget, and its link forms the storage key for the owned count. The shop keeps one
 * selected index and a cached coin total, while the lasting values live in the preference store.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"
#include "platform/ui/UIEvent.h"
#include "services/language/LocalText.h"

// Forward declarations are enough here because these types are used only through Ref; the source
// file includes their full headers.
class AudioSource;
class Image;
class Text;
class UILanguageHandler;
class UIShopItem;

// The coin shop: spends the coin bank on items ("Item_<link>").
class ShopManager : public Behaviour {
public:
    // Only Action fires eventForCalling on purchase, and only Level changes the count caption.
    enum class ItemType { Consumable = 0, Action = 1, Level = 2 };

    struct ShopItem {
        // Part of the storage key, so changing it loses track of counts already saved, and two
        // items with the same link share one count.
        std::string link;
        Ref<UILanguageHandler> titleHandler;
        Ref<UILanguageHandler> descHandler;
        Ref<UILanguageHandler> fullDescHandler;
        std::string title_eng;
        std::string title_rus;
        std::string desc_eng;
        std::string desc_rus;
        std::string full_desc_eng;
        std::string full_desc_rus;
        std::vector<std::string> title_translates;  // the slots, where no handler lends them
        std::vector<std::string> desc_translates;
        std::vector<std::string> full_desc_translates;
        int maxCount = 0;  // 0: no limit
        std::string icon;
        // Price in coins; 0 makes the item free, and a negative value blocks buying.
        int coast = 0;
        // The row that displays this item; without one the item is skipped when rows are filled.
        Ref<UIShopItem> shopItem;
        ItemType itemType = ItemType::Consumable;
        UIEvent eventForCalling;

        std::string Title() const;
        std::string Desc() const;
        std::string FullDesc() const;
        static void Reflect(Fields<ShopItem>& f);
    };

    static inline Ref<ShopManager> shopManager;

    Ref<Text> coins;
    std::vector<ShopItem> shopObjects;
    // A cached copy of the stored coin total, reread on each enable and before each purchase.
    int playerGold = 0;
    Ref<GameObject> selectItem;
    Ref<Image> icon;
    Ref<Text> title;
    Ref<Text> desc;
    Ref<Text> count;
    Ref<Text> coast;
    Ref<Text> countText;
    Ref<Text> fullTitle;
    Ref<Text> fullDesc;
    Ref<GameObject> fullDescPanel;
    std::string buySound;
    Ref<AudioSource> audio;
    // Index into shopObjects, or -1 when nothing is selected.
    int selectedID = -1;
    LocalText levelCaption{"Уровень", "Level"};  // above the count of a level item
    LocalText bagCaption{"В сумке", "In bag"};   // above the count of any other item

    static void Reload();
    void Initialize();
    void SelectItem(int ID);
    void ShowMoreInfo();
    void HideMoreInfo();
    void BuyItem();

    static void Reflect(Fields<ShopManager>& f);

protected:
    void OnEnable() override;

private:
    void ResetAndRefill();
};
// Must list the same names as the enum above.
REFLECT_ENUM(ShopManager::ItemType, Consumable, Action, Level);
