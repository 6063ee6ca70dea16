/*
 * Shows the level title banner when introPushed fires. The signal calls the static PushIntro,
 * which finds the current banner through the reference set in Awake, fills the title, starts the
 * animation and schedules LateFlush to hide the panel.
 */
#include "ui/UIIntro.h"

#include <string>

#include "level/LevelSignals.h"
#include "level/UILevelInfo.h"
#include "platform/animation/Animator.h"
#include "platform/core/Codecs.h"
#include "platform/core/Reflect.h"
#include "platform/ui/Text.h"
#include "services/online/GAInstance.h"

void UIIntro::PushIntro() {
    UIIntro* i = intro.get();
    // Without a banner the function ends here, so the LevelStart event is not sent either.
    if (!i) return;
    GAInstance::SendEvent("Level_" + std::to_string(UILevelInfo::levelID()), "Statistics", "LevelStart", 1);
    if (i->title) i->title->text = UILevelInfo::GetTitle();
    if (i->fieldPanel) {
        i->fieldPanel->SetActive(true);
        if (auto* anim = i->fieldPanel->GetComponent<Animator>()) anim->Play("Rise", 0, 0);
    }
    i->Invoke("LateFlush", kShowSeconds);
}

void UIIntro::LateFlush() {
    if (fieldPanel) fieldPanel->SetActive(false);
}

void UIIntro::Awake() { intro = this; }

void UIIntro::Reflect(Fields<UIIntro>& f) {
    f("fieldPanel", &UIIntro::fieldPanel);
    f("title", &UIIntro::title);
    f.Method("LateFlush", &UIIntro::LateFlush);
}
REGISTER_COMPONENT(UIIntro);

namespace {
[[maybe_unused]] const bool introConnected = [] {
    LevelSignals::introPushed.Connect(&UIIntro::PushIntro);
    return true;
}();
}  // namespace
