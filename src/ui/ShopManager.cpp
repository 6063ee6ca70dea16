/*
 * Runs the coin shop on top of the preference store, which holds the coin total and one owned
 * count per item. Enabling the shop resets the selection, rereads the coins and fills the item
 * rows. SelectItem then shows one entry, and ShowMoreInfo and BuyItem act on that selection. A
 * purchase writes the new count and coin total, redraws the entry through SelectItem and ends with
 * a game save.
 */
#include "ui/ShopManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Codecs.h"
#include "platform/core/Reflect.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/achievements/AchievementManager.h"
#include "services/language/DrommSystem.h"
#include "services/language/LocalText.h"
#include "services/language/UILanguageHandler.h"
#include "services/online/GooglePlayManager.h"
#include "services/settings/SettingManager.h"
#include "ui/UIShopItem.h"

namespace {
// Skips the call when the object already has the wanted state, and tolerates an unwired reference.
void Show(const Ref<GameObject>& o, bool on) {
    if (o && o->activeSelf() != on) o->SetActive(on);
}
// A wired handler lends its slots; otherwise the item's own.
std::string Translate(const Ref<UILanguageHandler>& h, const std::vector<std::string>& own,
                      const std::string& rus, const std::string& eng) {
    return h ? TranslateBy(h.get(), rus, eng) : DrommSystem::GetTranslate(own, rus, eng);
}
}  // namespace

std::string ShopManager::ShopItem::Title() const {
    return Translate(titleHandler, title_translates, title_rus, title_eng);
}
std::string ShopManager::ShopItem::Desc() const {
    return Translate(descHandler, desc_translates, desc_rus, desc_eng);
}
std::string ShopManager::ShopItem::FullDesc() const {
    return Translate(fullDescHandler, full_desc_translates, full_desc_rus, full_desc_eng);
}

// These strings name the item's stored fields, so they must stay in step with the scene data.
void ShopManager::ShopItem::Reflect(Fields<ShopItem>& f) {
    f("link", &ShopItem::link);
    f("titleHandler", &ShopItem::titleHandler);
    f("descHandler", &ShopItem::descHandler);
    f("fullDescHandler", &ShopItem::fullDescHandler);
    f("title_eng", &ShopItem::title_eng);
    f("title_rus", &ShopItem::title_rus);
    f("desc_eng", &ShopItem::desc_eng);
    f("desc_rus", &ShopItem::desc_rus);
    f("full_desc_eng", &ShopItem::full_desc_eng);
    f("full_desc_rus", &ShopItem::full_desc_rus);
    f("title_translates", &ShopItem::title_translates);
    f("desc_translates", &ShopItem::desc_translates);
    f("full_desc_translates", &ShopItem::full_desc_translates);
    f("maxCount", &ShopItem::maxCount);
    f("icon", &ShopItem::icon);
    f("coast", &ShopItem::coast);
    f("shopItem", &ShopItem::shopItem);
    f("itemType", &ShopItem::itemType);
    f("eventForCalling", &ShopItem::eventForCalling);
}

void ShopManager::OnEnable() { ResetAndRefill(); }

// Lets other code refresh the shop without holding a reference; it does nothing while no instance
// is registered.
void ShopManager::Reload() {
    if (ShopManager* s = shopManager.get()) s->ResetAndRefill();
}

// Brings the shop back to its unselected state: the selectItem object is visible and the full
// description closed. The most recently enabled shop becomes the shared instance.
void ShopManager::ResetAndRefill() {
    selectedID = -1;
    Show(selectItem, true);
    Show(fullDescPanel, false);
    shopManager = this;
    playerGold = Prefs::GetInt("coinsCollected", 0);
    if (coins) coins->text = std::to_string(playerGold);
    Initialize();
}

void ShopManager::Initialize() {
    for (int id = 0; id < int(shopObjects.size()); ++id) {
        const ShopItem& item = shopObjects[id];
        // The row receives its list index as id, the same number SelectItem expects, so the order
        // of shopObjects must not change after filling.
        if (item.shopItem) item.shopItem->FillItem(id, item.icon, item.Title(), std::to_string(item.coast));
    }
}

// An id outside the list is ignored and the previous selection stays. BuyItem also calls this to
// redraw the entry after a purchase.
void ShopManager::SelectItem(int ID) {
    if (ID < 0 || ID >= int(shopObjects.size())) return;
    selectedID = ID;
    const ShopItem& item = shopObjects[ID];
    // Level items get their own caption; consumables and actions share the bag caption.
    if (countText) countText->text = item.itemType == ItemType::Level ? levelCaption.Get() : bagCaption.Get();
    if (title) title->text = item.Title();
    if (desc) desc->text = item.Desc();
    if (coast) coast->text = std::to_string(item.coast);
    // The owned count is read from storage each time, so it is current even if it changed
    // elsewhere. An item never bought shows 0.
    if (count) count->text = std::to_string(Prefs::GetInt("Item_" + item.link, 0));
    if (icon) icon->sprite = item.icon;
    Show(selectItem, false);
    if (coins) coins->text = std::to_string(playerGold);
}

void ShopManager::ShowMoreInfo() {
    // Before any selection selectedID is -1, so there is nothing to show.
    if (selectedID < 0 || selectedID >= int(shopObjects.size())) return;
    const ShopItem& item = shopObjects[selectedID];
    if (fullTitle) fullTitle->text = item.Title();
    if (fullDesc) fullDesc->text = item.FullDesc();
    Show(fullDescPanel, true);
}

void ShopManager::HideMoreInfo() { Show(fullDescPanel, false); }

void ShopManager::BuyItem() {
    if (selectedID < 0 || selectedID >= int(shopObjects.size())) return;
    ShopItem& item = shopObjects[selectedID];
    // The bank as it stands now: the death screen or another screen may have spent from it meanwhile.
    playerGold = Prefs::GetInt("coinsCollected", 0);
    // The price must be covered in full: 30 coins buy an item costing 30, 29 do not. A negative
    // price is refused, as subtracting it would add coins. The refusal still refreshes the coin
    // text, since the total was just reread.
    if (item.coast < 0 || playerGold < item.coast) {
        if (coins) coins->text = std::to_string(playerGold);
        return;
    }
    std::string key = "Item_" + item.link;
    int n = Prefs::GetInt(key, 0);
    // With maxCount 3, a fourth purchase stops here before anything is written. A maxCount of 0
    // skips the test.
    if (item.maxCount > 0 && n >= item.maxCount) return;
    Prefs::SetInt(key, n + 1);
    AchievementManager::SetData("Buy", "Buy_001", 1);
    // The event runs when the count is already raised but the coins are not yet deducted. It must
    // not resize shopObjects, because item is a reference into that list and is read again below.
    if (item.itemType == ItemType::Action) item.eventForCalling.Invoke();
    playerGold -= item.coast;
    // With 100 coins and a price of 30, 70 is stored. Save follows once both the count and the
    // total are set.
    Prefs::SetInt("coinsCollected", playerGold);
    Prefs::Save();
    // Redraws the count and coins from the new values.
    SelectItem(selectedID);
    // A sound still playing is left to finish, so quick purchases do not restart it.
    if (audio && !audio->isPlaying() && !buySound.empty()) {
        audio->clip = buySound;
        audio->Play();
    }
    GooglePlayManager::SaveGame();
}

void ShopManager::Reflect(Fields<ShopManager>& f) {
    f("coins", &ShopManager::coins);
    f("shopObjects", &ShopManager::shopObjects);
    // playerGold and selectedID go through State, unlike the wired fields; ResetAndRefill sets
    // both again on each enable.
    f.State("playerGold", &ShopManager::playerGold);
    f("selectItem", &ShopManager::selectItem);
    f("icon", &ShopManager::icon);
    f("title", &ShopManager::title);
    f("desc", &ShopManager::desc);
    f("count", &ShopManager::count);
    f("coast", &ShopManager::coast);
    f("countText", &ShopManager::countText);
    f("fullTitle", &ShopManager::fullTitle);
    f("fullDesc", &ShopManager::fullDesc);
    f("fullDescPanel", &ShopManager::fullDescPanel);
    f("buySound", &ShopManager::buySound);
    f("audio", &ShopManager::audio);
    f.State("selectedID", &ShopManager::selectedID);
    f("levelCaption", &ShopManager::levelCaption);
    f("bagCaption", &ShopManager::bagCaption);
    f.Method("SelectItem", &ShopManager::SelectItem);
    f.Method("ShowMoreInfo", &ShopManager::ShowMoreInfo);
    f.Method("HideMoreInfo", &ShopManager::HideMoreInfo);
    f.Method("BuyItem", &ShopManager::BuyItem);
}
REGISTER_COMPONENT(ShopManager);
