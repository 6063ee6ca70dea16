/*
 * Starts a dialog from a countdown in Update or from the hero entering the trigger collider.
 * TriggerDialog hands the frames to UIDialogs::Create, which sets isTriggered on this creator when
 * a dialog screen exists. From then on both paths do nothing until FlushTrigger clears the flag.
 */
#include "ui/UIDialogCreator.h"

#include "hero/Hero.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "services/sound/TotalSound.h"
#include "ui/UIDialogs.h"
#include "ui/UISkip.h"

void UIDialogCreator::Start() { startDelay = timeToStart; }

void UIDialogCreator::Update() {
    if (isTriggered) return;
    startDelay -= Time::deltaTime();
    // The countdown runs in either mode, but only useAutomatic lets it start the dialog.
    if (startDelay <= 0 && useAutomatic) TriggerDialog();
}

void UIDialogCreator::OnTriggerEnter2D(Collider2D* other) {
    if (other && Hero::Of(other)) TriggerDialog();
}

void UIDialogCreator::TriggerDialog() {
    if (isTriggered) return;
    UIDialogs::Create(this, frames);
    // The skip control gets SkipAll as its action; UIDialogs calls UISkip::Break once its queue
    // has run empty.
    if (useSkipBTN) UISkip::SkipWith([] { UIDialogs::SkipAll(); }, false);
    // The method is named by a string, the same one Reflect registers, so the two must be renamed
    // together.
    if (setSoundDown) Invoke("SetSoundDown", soundDownDelay);
}

void UIDialogCreator::SetSoundDown() { TotalSound::MakeSoundDown(); }

void UIDialogCreator::Reflect(Fields<UIDialogCreator>& f) {
    f("useAutomatic", &UIDialogCreator::useAutomatic);
    f("timeToStart", &UIDialogCreator::timeToStart);
    f("startDelay", &UIDialogCreator::startDelay);
    f("setSoundDown", &UIDialogCreator::setSoundDown);
    f("soundDownDelay", &UIDialogCreator::soundDownDelay);
    f("isTriggered", &UIDialogCreator::isTriggered);
    f("useSkipBTN", &UIDialogCreator::useSkipBTN);
    f("frames", &UIDialogCreator::frames);
    f("pointPref", &UIDialogCreator::pointPref);
    f("useEditor", &UIDialogCreator::useEditor);
    f("lang", &UIDialogCreator::lang);
    f.Method("TriggerDialog", &UIDialogCreator::TriggerDialog);
    f.Method("SetSoundDown", &UIDialogCreator::SetSoundDown);
    f.Method("FlushTrigger", &UIDialogCreator::FlushTrigger);
    f.Method("SetTrigger", &UIDialogCreator::SetTrigger);
}
REGISTER_COMPONENT(UIDialogCreator);
