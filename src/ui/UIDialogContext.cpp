/*
 * Builds and clears the answer menu through one shared instance that Awake records. ShowContext
 * empties the old menu and then makes the buttons for the frame's answers; Clear, which a clicked
 * button calls, destroys them and hides the background. Without an instance both static calls do
 * nothing.
 */
#include "ui/UIDialogContext.h"

#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/ui/EventSystem.h"
#include "services/language/DrommSystem.h"
#include "services/settings/SettingManager.h"
#include "ui/UIDialogButton.h"

void UIDialogContext::Awake() { context = this; }

void UIDialogContext::ShowContext(const DialogFrame& frame) {
    if (!context) return;
    context->ClearDialog();
    context->ShowContextWindow(frame);
}

void UIDialogContext::Clear() {
    if (!context) return;
    context->ClearDialog();
}

void UIDialogContext::ShowContextWindow(const DialogFrame& frame) {
    // A frame without answers leaves the menu closed, because ShowContext has already cleared it.
    if (frame.events.empty()) return;
    // Language id 0 selects the English answer labels, any other id the Russian ones.
    const bool russian = SettingManager::GetLangID() != 0;
    if (title) {
        title->text = russian ? frame.text_rus : frame.text_eng;
        title->text = DrommSystem::GetTranslate(frame.translates, frame.text_rus, frame.text_eng);
    }
    GameObject* first = nullptr;
    for (const DialogAnswer& answer : frame.events) {
        if (dialogButton.path.empty() || !list) break;
        GameObject* made = Instantiate(dialogButton, list.get());
        if (!made) continue;
        // Each new button goes to the end, so the buttons stand in the order of the answers.
        made->transform()->SetAsLastSibling();
        if (!first) first = made;
        // Answer labels follow the two-way language id only, never the translation table.
        if (auto* button = made->GetComponent<UIDialogButton>())
            button->Initialize(russian ? answer.text_rus : answer.text_eng, answer.trigger);
    }
    if (background) background->SetActive(true);
    // The keys start on the first answer, as on every other screen that asks.
    if (first) EventSystem::SetSelectedGameObject(first);
}

void UIDialogContext::ClearDialog() {
    // The loop runs over a copy of the child list, so destroying a child cannot disturb the
    // iteration.
    if (list)
        for (Transform* child : std::vector<Transform*>(list->children())) Destroy(child->gameObject());
    if (background) background->SetActive(false);
}

void UIDialogContext::Reflect(Fields<UIDialogContext>& f) {
    f("dialogButton", &UIDialogContext::dialogButton);
    f("background", &UIDialogContext::background);
    f("list", &UIDialogContext::list);
    f("title", &UIDialogContext::title);
    f.Method("ClearDialog", &UIDialogContext::ClearDialog);
}
REGISTER_COMPONENT(UIDialogContext);
