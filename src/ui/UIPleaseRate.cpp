/*
 * Shows one of two rating prompts and holds a continuation until the prompt is closed. The static
 * calls find the panel through pleaseRate, store the continuation and switch the objects on.
 * RateGame and NextGame both end in Close, which hides everything and then runs the continuation
 * once.
 */
#include "ui/UIPleaseRate.h"

#include "level/LevelLinks.h"
#include "level/LevelSignals.h"
#include "platform/animation/Animator.h"
#include "platform/core/Reflect.h"
#include "platform/services/Device.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"

namespace {
void SetShown(const Ref<GameObject>& o, bool on) {
    if (o && o->activeSelf() != on) o->SetActive(on);
}
// A missing key reads as 0, so a new player counts as not having rated.
bool Rated() { return Prefs::GetInt("IsRated", 0) == 1; }
void Run(const UIPleaseRate::ReturnCycle& cycle) {
    if (cycle) cycle();
}
}  // namespace

void UIPleaseRate::Awake() { pleaseRate = this; }

void UIPleaseRate::Show(ReturnCycle cycle) {
    UIPleaseRate* p = pleaseRate.get();
    // Without a prompt to ask, the level exit must still go on.
    if (Rated() || !p) return Run(cycle);
    p->returnCycle = std::move(cycle);
    p->ShowPanelForm();
}

// Unlike Show, this does not look at Rated, so the text form also appears to a player who has
// already rated.
void UIPleaseRate::ShowWithText(ReturnCycle cycle) {
    UIPleaseRate* p = pleaseRate.get();
    if (!p) return Run(cycle);
    p->returnCycle = std::move(cycle);
    SetShown(p->background, false);
    SetShown(p->clickBlock, true);
    SetShown(p->rateWithText, true);
    if (auto* b = p->rateWithText ? p->rateWithText->GetComponentInChildren<Button>() : nullptr)
        EventSystem::SetSelectedGameObject(b->gameObject());
}

// Takes no continuation and leaves returnCycle alone; after an earlier Close it is empty, so
// closing this prompt just hides it.
void UIPleaseRate::Show() {
    if (!Device::IsAndroid() || Rated() || !pleaseRate) return;
    pleaseRate->ShowPanelForm();
}

void UIPleaseRate::ShowPanelForm() {
    // The two forms share clickBlock, so the text form is switched off before the animated one
    // appears.
    SetShown(rateWithText, false);
    SetShown(background, true);
    SetShown(clickBlock, true);
    if (animPanel) {
        animPanel->gameObject()->SetActive(true);
        animPanel->Play("Rise", 0, 0);
        if (auto* b = animPanel->gameObject()->GetComponentInChildren<Button>())
            EventSystem::SetSelectedGameObject(b->gameObject());
    }
}

void UIPleaseRate::RateGame() {
    // The flag limits the reward to one: with 2 cupcakes the first call stores 3, and a later call
    // goes straight to Close. Flag and count are written before the same Save.
    if (Prefs::GetInt("IsRated", 0) == 0) {
        Prefs::SetInt("IsRated", 1);
        Prefs::SetInt("Item_SildraCupcake", Prefs::GetInt("Item_SildraCupcake", 0) + 1);
        Prefs::Save();
    }
    Close();
}

void UIPleaseRate::NextGame() { Close(); }

void UIPleaseRate::Close() {
    SetShown(rateWithText, false);
    SetShown(clickBlock, false);
    SetShown(background, false);
    if (animPanel) animPanel->gameObject()->SetActive(false);
    LevelLinks::ShowShadow(100);
    LevelLinks::HideShadow(1.5f, 0.1f);
    // Taken before it runs, so a second close (or one from inside it) does not run it again.
    ReturnCycle cycle = std::move(returnCycle);
    // A moved-from std::function has an unspecified value, so it is cleared explicitly to make the
    // next Close find nothing to run.
    returnCycle = nullptr;
    Run(cycle);
}

void UIPleaseRate::Reflect(Fields<UIPleaseRate>& f) {
    f("clickBlock", &UIPleaseRate::clickBlock);
    f("background", &UIPleaseRate::background);
    f("animPanel", &UIPleaseRate::animPanel);
    f("rateWithText", &UIPleaseRate::rateWithText);
    f.Method("RateGame", &UIPleaseRate::RateGame);
    f.Method("NextGame", &UIPleaseRate::NextGame);
    f.Method("Close", &UIPleaseRate::Close);
}
REGISTER_COMPONENT(UIPleaseRate);

namespace {
[[maybe_unused]] const bool rateConnected = [] {
    // Show is overloaded, and the lambda selects the version that takes a continuation.
    LevelSignals::rateAsked.Connect(
        [](std::function<void()> leave) { UIPleaseRate::Show(std::move(leave)); });
    LevelSignals::rateAskedWithText.Connect(
        [](std::function<void()> leave) { UIPleaseRate::ShowWithText(std::move(leave)); });
    return true;
}();
}  // namespace
