/*
 * Runs the death screen around isTriggered: a death signal opens it, and SlideDown closes it and
 * brings the hero back by Restart or SpecialRestart. While it is open, Update counts ticks down
 * and FixedUpdate refreshes the icon, the cupcake count and the video panel. The countdown stands
 * still during a pause, in the inventory, under either popup and while waitForViewVideo is set. At
 * zero the hero restarts plainly; the cupcake, purchase and video routes check that the screen is
 * open and end in SlideDown(true).
 */
#include "ui/UIDeathMessege.h"

#include <algorithm>
#include <limits>

#include "hero/Character.h"
#include "level/LevelSignals.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/achievements/AchievementManager.h"
#include "ui/UIGameInventory.h"
#include "ui/UIPauseManager.h"
#include "ui/UIWatchVideo.h"

namespace {
// Compares the object's own flag first, so the calls repeated on every fixed step change nothing
// once the state is right.
void Show(GameObject* object, bool on) {
    if (object && object->activeSelf() != on) object->SetActive(on);
}
template <class T>
void Show(const Ref<T>& component, bool on) {
    if (component) Show(component->gameObject(), on);
}
// Tests the whole hierarchy: a popup under a hidden parent does not count as shown and so does not
// hold the countdown.
bool Shown(const Ref<GameObject>& object) { return object && object->activeInHierarchy(); }
// The keys go to the popup shown over the screen, not to the button under it.
void FocusFirstButton(GameObject* panel) {
    if (!panel || !panel->activeInHierarchy()) return;
    // Buttons that cannot be pressed are passed over; if none can, the selection stays where it
    // was.
    for (Button* b : panel->GetComponentsInChildren<Button>())
        if (b->IsInteractable()) {
            EventSystem::SetSelectedGameObject(b->gameObject());
            return;
        }
}
}  // namespace

void UIDeathMessege::Awake() { deathMessege = this; }

bool UIDeathMessege::VideoOffered() { return true; }

void UIDeathMessege::ShowMessege(bool allowRestart) {
    if (UIDeathMessege* screen = deathMessege.get()) screen->_ShowMessege(allowRestart);
}

void UIDeathMessege::_ShowMessege(bool allowRestart) {
    // A second signal while the screen is open must not restart the countdown or change which
    // revive is offered.
    if (isTriggered) return;
    waitForViewVideo = false;
    isTriggered = true;
    // A panel still fading from the previous death must not hide this one.
    CancelInvoke("LaterRise");
    Show(mainPanel.get(), true);
    if (backAnimator) backAnimator->Play("Down", 0, 0);
    // Allows one purchase for this death; BuyAndRespawn sets it again.
    getCupcake = false;
    Show(coinsNotify.get(), false);
    Show(cupcakePanel.get(), false);
    if (allowRestart)
        AllowRestartText();
    else
        DisallowRestartText();
    // The default of 5 gives 6, so the countdown runs for six seconds.
    ticks = float(ticksBeforeRestart + 1);
    ShowLabel();
}

// specialRestart is more than display state: RespawnCharacterAtLastPoint refuses without it, and
// FixedUpdate shows the video panel only with it.
void UIDeathMessege::AllowRestartText() {
    specialRestart = true;
    Show(restart, true);
    Show(allowRestartMessege, true);
    // The icon's parent is switched, so whatever sits beside the icon under it appears and goes
    // with it.
    if (icon && icon->transform()->parent()) Show(icon->transform()->parent()->gameObject(), true);
    RefreshIcon();
    Show(watchVideoPanel, VideoOffered());
    Show(disallowRestartMessege, false);
    // Keyboard and gamepad reach the revive at once.
    if (restart) EventSystem::SetSelectedGameObject(restart->gameObject());
}

void UIDeathMessege::DisallowRestartText() {
    specialRestart = false;
    Show(restart, false);
    Show(allowRestartMessege, false);
    if (icon && icon->transform()->parent()) Show(icon->transform()->parent()->gameObject(), false);
    Show(disallowRestartMessege, true);
    Show(watchVideoPanel, false);
}

// Runs at opening and again on each fixed step, so a changed hero or cupcake count shows while the
// screen is up. With no active hero, mainImage is used.
void UIDeathMessege::RefreshIcon() {
    Character* hero = Character::activeCharacter.get();
    if (icon) icon->sprite = hero && hero->characterInfo == CharChoice::Char::SILDRA ? alterImage : mainImage;
    if (counter) counter->text = "x" + std::to_string(Prefs::GetInt(kCupcakeKey, 0));
}

void UIDeathMessege::ShowLabel() {
    // Adding 1 before the fraction is cut makes 0.4 seconds read "1..." instead of "0...", and 5.3
    // read "6...".
    if (tickCounter) tickCounter->text = std::to_string(int(ticks + 1)) + "...";
}

void UIDeathMessege::Update() {
    if (UIPauseManager::isPaused() || UIGameInventory::IsActive() || !isTriggered || Shown(cupcakePanel) ||
        Shown(coinsNotify) || waitForViewVideo)
        return;
    ticks -= Time::deltaTime();
    if (ticks <= 0) {
        // Set to exactly 0, the value RespawnByAD compares against to refuse a revive after the
        // time has run out.
        ticks = 0;
        Log::Info("Restart character!");
        if (tickCounter) tickCounter->text = "";
        SlideDown(false);
        return;
    }
    ShowLabel();
}

void UIDeathMessege::FixedUpdate() {
    // Unlike in Update, an open popup does not stop this, so the cupcake count stays current
    // behind it.
    if (UIPauseManager::isPaused() || UIGameInventory::IsActive() || !isTriggered || waitForViewVideo) return;
    RefreshIcon();
    // The video is offered no later than the last second.
    Show(watchVideoPanel, specialRestart && VideoOffered() && ticks >= 1);
}

void UIDeathMessege::SlideDown(bool specialRestartHere) {
    waitForViewVideo = false;
    // Cleared before the hero is brought back: from here the other routes refuse, and a new death
    // can open the screen again.
    isTriggered = false;
    // The panel stays up for one more second; LaterRise then hides it.
    Invoke("LaterRise", 1);
    if (restart && EventSystem::currentSelectedGameObject() == restart->gameObject())
        EventSystem::SetSelectedGameObject(nullptr);
    if (Character* hero = Character::activeCharacter.get()) {
        if (specialRestartHere)
            hero->SpecialRestart();
        else
            hero->Restart();
    }
    Show(cupcakePanel.get(), false);
}

void UIDeathMessege::PublicSlideDown(bool spRestart) {
    // A closed screen has already brought the hero back; a second end would do it twice.
    if (!isTriggered) return;
    SlideDown(spRestart);
}

void UIDeathMessege::RespawnCharacterAtLastPoint() {
    // Only while this death's screen is open: a second press or a press after the end revives nobody.
    if (!isTriggered || !specialRestart || ticks <= 0) return;
    int cupcakes = Prefs::GetInt(kCupcakeKey, 0);
    // With no cupcake the screen stays open, and the popup that appears holds the countdown while
    // the player decides.
    if (cupcakes <= 0) {
        ShowCupcakePanel();
        return;
    }
    // The cupcake is taken and saved before the revive starts.
    Prefs::SetInt(kCupcakeKey, cupcakes - 1);
    AchievementManager::SetData("Cake", "Sildracake_001", 1);
    Prefs::Save();
    SlideDown(true);
}

void UIDeathMessege::ShowCupcakePanel() {
    int bank = Prefs::GetInt("coinsCollected", 0);
    if (ownCoins) ownCoins->text = std::to_string(bank);
    // A bank of 999 brings up the coins notice, one of 1000 the purchase popup; the two are never
    // left on together.
    if (bank < kCupcakePrice) {
        Show(coinsNotify.get(), true);
        Show(cupcakePanel.get(), false);
        if (cupcakeButtonImage) cupcakeButtonImage->color = {0.5f, 0.5f, 0.5f, 1};
        if (cupcakePriceText) cupcakePriceText->color = {1, 0, 0, 1};
    } else {
        Show(cupcakePanel.get(), true);
        Show(coinsNotify.get(), false);
        if (cupcakeButtonImage) cupcakeButtonImage->color = {0, 1, 0, 1};
        if (cupcakePriceText) cupcakePriceText->color = {1, 1, 1, 1};
    }
    // Both calls are needed because either panel may be the one now shown; the hidden one is
    // ignored.
    FocusFirstButton(coinsNotify.get());
    FocusFirstButton(cupcakePanel.get());
}

void UIDeathMessege::HideCupcakePanel() {
    Show(cupcakePanel.get(), false);
    // The popup's button held the selection, so keys and gamepad are handed back to the restart
    // button if it is visible.
    if (restart && restart->gameObject()->activeInHierarchy())
        EventSystem::SetSelectedGameObject(restart->gameObject());
}

void UIDeathMessege::HideCoinsNotify() {
    Show(coinsNotify.get(), false);
    if (restart && restart->gameObject()->activeInHierarchy())
        EventSystem::SetSelectedGameObject(restart->gameObject());
}

void UIDeathMessege::BuyAndRespawn() {
    // The price is checked against the bank as it stands now, not against the figure written when
    // the popup opened.
    int bank = Prefs::GetInt("coinsCollected", 0);
    if (bank < kCupcakePrice) {
        HideCupcakePanel();
        return;
    }
    // A second press for the same death would charge again; a press after the screen has closed
    // would charge for no revive.
    if (getCupcake || !isTriggered) return;
    getCupcake = true;
    Prefs::SetInt("coinsCollected", bank - kCupcakePrice);
    int cupcakes = Prefs::GetInt(kCupcakeKey, 0);
    // At the largest int the count stays put, since adding 1 would overflow a signed value.
    Prefs::SetInt(kCupcakeKey, cupcakes == std::numeric_limits<int>::max() ? cupcakes : cupcakes + 1);
    Prefs::Save();
    // The panel holds the countdown; it closes so the revive below runs on an open, counting screen.
    HideCupcakePanel();
    // With 1200 coins and no cupcakes, the bank is now 200 and the count 1; this call spends that
    // cupcake, so the count returns to 0.
    RespawnCharacterAtLastPoint();
}

void UIDeathMessege::RespawnByAd() {
    if (UIDeathMessege* screen = deathMessege.get()) screen->RespawnByAD();
}

void UIDeathMessege::RespawnByAD() {
    if (!isTriggered || ticks == 0) return;
    waitForViewVideo = false;
    SlideDown(true);
}

void UIDeathMessege::Break() {
    // Only ends the wait: the countdown goes on from the ticks it stopped at, and nobody is
    // revived.
    if (UIDeathMessege* screen = deathMessege.get()) screen->waitForViewVideo = false;
}

void UIDeathMessege::DisableWindow() { Show(mainPanel.get(), false); }

void UIDeathMessege::ExitDeathMessege() {
    if (Character* hero = Character::activeCharacter.get()) hero->Restart();
    Show(mainPanel.get(), false);
}

void UIDeathMessege::SpecialExitDeathMessege() {
    if (Character* hero = Character::activeCharacter.get()) hero->SpecialRestart();
    Show(mainPanel.get(), false);
}

void UIDeathMessege::LaterRise() {
    // A new death within the second after closing has opened the screen again, and then the panel
    // must stay.
    if (!isTriggered) Show(mainPanel.get(), false);
}

void UIDeathMessege::Reflect(Fields<UIDeathMessege>& f) {
    f("mainPanel", &UIDeathMessege::mainPanel);
    f("backAnimator", &UIDeathMessege::backAnimator);
    f("tickCounter", &UIDeathMessege::tickCounter);
    f("ticks", &UIDeathMessege::ticks);
    f("allowRestartMessege", &UIDeathMessege::allowRestartMessege);
    f("disallowRestartMessege", &UIDeathMessege::disallowRestartMessege);
    f("restart", &UIDeathMessege::restart);
    f("icon", &UIDeathMessege::icon);
    f("counter", &UIDeathMessege::counter);
    f("ownCoins", &UIDeathMessege::ownCoins);
    f("mainImage", &UIDeathMessege::mainImage);
    f("alterImage", &UIDeathMessege::alterImage);
    f("cupcakeButtonImage", &UIDeathMessege::cupcakeButtonImage);
    f("cupcakePriceText", &UIDeathMessege::cupcakePriceText);
    f("ticksBeforeRestart", &UIDeathMessege::ticksBeforeRestart);
    f("isTriggered", &UIDeathMessege::isTriggered);
    f("specialRestart", &UIDeathMessege::specialRestart);
    f("watchVideoPanel", &UIDeathMessege::watchVideoPanel);
    f("waitForViewVideo", &UIDeathMessege::waitForViewVideo);
    f("coinsNotify", &UIDeathMessege::coinsNotify);
    f("cupcakePanel", &UIDeathMessege::cupcakePanel);
    f("getCupcake", &UIDeathMessege::getCupcake);
    f.Method("RespawnCharacterAtLastPoint", &UIDeathMessege::RespawnCharacterAtLastPoint);
    f.Method("BuyAndRespawn", &UIDeathMessege::BuyAndRespawn);
    f.Method("ShowCupcakePanel", &UIDeathMessege::ShowCupcakePanel);
    f.Method("HideCupcakePanel", &UIDeathMessege::HideCupcakePanel);
    f.Method("HideCoinsNotify", &UIDeathMessege::HideCoinsNotify);
    f.Method("PublicSlideDown", &UIDeathMessege::PublicSlideDown);
    f.Method("RespawnByAD", &UIDeathMessege::RespawnByAD);
    f.Method("DisableWindow", &UIDeathMessege::DisableWindow);
    f.Method("ExitDeathMessege", &UIDeathMessege::ExitDeathMessege);
    f.Method("SpecialExitDeathMessege", &UIDeathMessege::SpecialExitDeathMessege);
    // Invoke and CancelInvoke name this method by the same string, so a rename has to change all
    // of them.
    f.Method("LaterRise", &UIDeathMessege::LaterRise);
}
REGISTER_COMPONENT(UIDeathMessege);

namespace {
// Connected during static initialisation, before Awake has set deathMessege; ShowMessege does
// nothing until a screen exists.
[[maybe_unused]] const bool deathConnected = [] {
    LevelSignals::deathMessage.Connect(&UIDeathMessege::ShowMessege);
    return true;
}();
}  // namespace
