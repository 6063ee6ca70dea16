/*
 * Puts one yes/no question on screen and passes the answer to the caller's callback. ShowModal
 * stores the callback and texts in the instance that Awake registered, and ButtonCallback closes
 * the panel and then runs it.
 */
#include "ui/UIModalWindow.h"

#include "platform/core/Reflect.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"

void UIModalWindow::Awake() {
    modalWindow = this;
    if (modalPanel) modalPanel->SetActive(false);
}

void UIModalWindow::ShowModal(ReturnValue returnValue, const std::string& header, const std::string& content,
                              const std::string& yesText, const std::string& noText) {
    UIModalWindow* w = modalWindow.get();
    if (!w) return;
    w->returnValue = std::move(returnValue);
    if (w->header) w->header->text = header;
    if (w->content) w->content->text = content;
    if (w->yesText) w->yesText->text = yesText;
    if (w->noText) w->noText->text = noText;
    // Must run before the panel is shown. A question that replaces an open one keeps the first
    // selection, which would otherwise be lost to the yes button.
    if (!IsOpen()) w->selectedBefore_ = EventSystem::currentSelectedGameObject();
    if (w->modalPanel) w->modalPanel->SetActive(true);
    if (w->yesButton) EventSystem::SetSelectedGameObject(w->yesButton.get());
}

// A panel under an inactive parent counts as closed.
bool UIModalWindow::IsOpen() {
    return modalWindow && modalWindow->modalPanel && modalWindow->modalPanel->activeInHierarchy();
}

void UIModalWindow::ButtonCallback(bool value) {
    // The callback may ask the next question, which must not be hidden by this answer.
    ReturnValue answer = returnValue;
    if (modalPanel) modalPanel->SetActive(false);
    // The old selection returns before the callback runs, so the callback can still move it, and a
    // follow-up question remembers it in turn.
    GameObject* back = selectedBefore_.get();
    if (back && back->activeInHierarchy()) EventSystem::SetSelectedGameObject(back);
    if (answer) answer(value);
}

void UIModalWindow::Reflect(Fields<UIModalWindow>& f) {
    f("modalPanel", &UIModalWindow::modalPanel);
    f("header", &UIModalWindow::header);
    f("content", &UIModalWindow::content);
    f("yesText", &UIModalWindow::yesText);
    f("noText", &UIModalWindow::noText);
    f("yesButton", &UIModalWindow::yesButton);
    f.Method("ButtonCallback", &UIModalWindow::ButtonCallback);
}
REGISTER_COMPONENT(UIModalWindow);
