/*
 * Runs the chooser as two panels, with heroes first and difficulty second. SetCharChoice only
 * moves the highlight and remembers the ID; ApplyChoice stores the hero in CharChoice and swaps
 * the panels; SetDiffChoice stores the difficulty through ApplyAll, which closes both.
 */
#include "ui/UICharChoice.h"

#include "hero/CharChoice.h"
#include "platform/core/Reflect.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"

namespace {
// Skips an object that is missing or already in the wanted state, so SetActive is called only for
// a real change.
void Show(const Ref<GameObject>& o, bool on) {
    if (o && o->activeSelf() != on) o->SetActive(on);
}
}  // namespace

void UICharChoice::UICharPresset::Reflect(Fields<UICharPresset>& f) {
    f("name", &UICharPresset::name);
    f("ID", &UICharPresset::ID);
    f("animation", &UICharPresset::animation);
    f("outline", &UICharPresset::outline);
    f("condition", &UICharPresset::condition);
}

void UICharChoice::Start() {
    // Whether a preset whose condition fails is locked is not settled; the conditions are only read.
    for (const auto& p : chars)
        if (!CheckCondition(p.condition)) break;
}

// Each visit of the chooser begins at the hero step.
void UICharChoice::OnEnable() {
    Show(charsPanel, true);
    Show(diffPanel, false);
}

bool UICharChoice::CheckCondition(const std::string& condition) {
    // A key that was never stored passes, just like an empty one; only a stored value of 0 or less
    // fails.
    if (condition.empty() || !Prefs::HasKey(condition)) return true;
    return Prefs::GetInt(condition, 0) > 0;
}

void UICharChoice::SetCharChoice(int ID) {
    auto find = [this](int id) -> UICharPresset* {
        for (auto& p : chars)
            if (p.ID == id) return &p;
        return nullptr;
    };
    UICharPresset* chosen = find(ID);
    // An unknown ID changes nothing, so the earlier choice and its highlight stay.
    if (!chosen) return;
    Show(chosen->animation, true);
    Show(chosen->outline, true);
    // Picking the current hero again must not reach the hiding below, which would switch off the
    // preview just shown.
    if (ID != currentID) {
        if (UICharPresset* old = find(currentID)) {
            Show(old->animation, false);
            Show(old->outline, false);
        }
        currentID = ID;
    }
}

void UICharChoice::ApplyChoice() {
    // A negative ID means no hero is chosen. The default is 0, so the step can be applied without
    // a pick.
    if (currentID < 0) return;
    CharChoice::SetChar(currentID);
    Show(charsPanel, false);
    Show(diffPanel, true);
    // The hero panel has just been hidden, so the selection moves to the first button found under
    // the difficulty panel.
    if (diffPanel)
        if (auto* b = diffPanel->GetComponentInChildren<Button>())
            EventSystem::SetSelectedGameObject(b->gameObject());
}

void UICharChoice::SetDiffChoice(int ID) {
    diffID = ID;
    ApplyAll();
}

void UICharChoice::ApplyAll() {
    if (diffID < 0) return;
    CharChoice::SetDifficult(diffID);
    Show(charsPanel, false);
    Show(diffPanel, false);
}

void UICharChoice::Reflect(Fields<UICharChoice>& f) {
    f("charsPanel", &UICharChoice::charsPanel);
    f("diffPanel", &UICharChoice::diffPanel);
    f("currentID", &UICharChoice::currentID);
    f("diffID", &UICharChoice::diffID);
    f("chars", &UICharChoice::chars);
    f.Method("SetCharChoice", &UICharChoice::SetCharChoice);
    f.Method("ApplyChoice", &UICharChoice::ApplyChoice);
    f.Method("SetDiffChoice", &UICharChoice::SetDiffChoice);
    f.Method("ApplyAll", &UICharChoice::ApplyAll);
}
REGISTER_COMPONENT(UICharChoice);
