/*
 * Ties one answer of the menu to its button. Initialize stores the label and the event, and a
 * click runs Trigger, which invokes that event first and then has UIDialogContext clear the menu.
 */
#include "ui/UIDialogButton.h"

#include "platform/core/Reflect.h"
#include "ui/UIDialogContext.h"

void UIDialogButton::Awake() {
    if (!button) button = GetComponent<Button>();
    if (button) {
        // The listener tests its Ref before use, so an empty one turns the click into nothing.
        Ref<UIDialogButton> self(this);
        button->onClick.AddListener([self](const MessageArg&) {
            if (self) self->Trigger();
        });
    }
}

void UIDialogButton::Initialize(const std::string& label, const UIEvent& answer) {
    if (text) text->text = label;
    trigger = answer;
}

void UIDialogButton::Trigger() {
    trigger.Invoke();
    UIDialogContext::Clear();
}

void UIDialogButton::Reflect(Fields<UIDialogButton>& f) {
    f("text", &UIDialogButton::text);
    f("button", &UIDialogButton::button);
    f("trigger", &UIDialogButton::trigger);
    f.Method("Trigger", &UIDialogButton::Trigger);
}
REGISTER_COMPONENT(UIDialogButton);
