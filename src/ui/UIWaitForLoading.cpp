/*
 * Shows and hides a waiting panel with its result texts, and routes the cloud code's signals to
 * the class's static calls. The underscore methods do the visible work: one raises the panel, the
 * two endings pick a text, play "Down" and schedule Hide. The static calls have empty bodies, so a
 * signal alone changes nothing on screen.
 */
#include "ui/UIWaitForLoading.h"

#include "platform/core/Reflect.h"
#include "services/online/CloudWait.h"

void UIWaitForLoading::Awake() { loading = this; }

void UIWaitForLoading::_ShowLoading() {
    if (mainPanel) mainPanel->SetActive(true);
    if (panelAnimator) panelAnimator->Play("Rise");
}

void UIWaitForLoading::_EndWithError() {
    // Both texts are set each time, since the panel is reused and the other one may still be on
    // from an earlier ending.
    if (errorText) errorText->gameObject()->SetActive(true);
    if (successText) successText->gameObject()->SetActive(false);
    if (panelAnimator) panelAnimator->Play("Down");
    // The panel stays active for 1.4 seconds so that "Down" can be seen. Hide is found by its
    // name, so it must stay registered in Reflect.
    Invoke("Hide", 1.4f);
}

void UIWaitForLoading::_EndOK() {
    if (successText) successText->gameObject()->SetActive(true);
    if (errorText) errorText->gameObject()->SetActive(false);
    if (panelAnimator) panelAnimator->Play("Down");
    Invoke("Hide", 1.4f);
}

void UIWaitForLoading::Hide() {
    if (mainPanel) mainPanel->SetActive(false);
}

void UIWaitForLoading::Reflect(Fields<UIWaitForLoading>& f) {
    f("mainPanel", &UIWaitForLoading::mainPanel);
    f("panelAnimator", &UIWaitForLoading::panelAnimator);
    f("errorText", &UIWaitForLoading::errorText);
    f("successText", &UIWaitForLoading::successText);
    f.Method("_ShowLoading", &UIWaitForLoading::_ShowLoading);
    f.Method("_EndWithError", &UIWaitForLoading::_EndWithError);
    f.Method("_EndOK", &UIWaitForLoading::_EndOK);
    f.Method("Hide", &UIWaitForLoading::Hide);
}
REGISTER_COMPONENT(UIWaitForLoading);

namespace {
// The cloud code's calls arrive at the panel's static entry points.
void Hear(CloudWait::Signal s) {
    switch (s) {
        case CloudWait::Signal::ShowLoading:
            return UIWaitForLoading::ShowLoading();
        case CloudWait::Signal::EndWithError:
            return UIWaitForLoading::EndWithError();
        case CloudWait::Signal::EndOK:
            return UIWaitForLoading::EndOK();
        case CloudWait::Signal::ForcedEnd:
            return UIWaitForLoading::ForcedEnd();
    }
}
// The comma expression installs the listener during static initialisation and then yields true for
// the constant.
[[maybe_unused]] const bool heard = (CloudWait::listener = &Hear, true);
}  // namespace
