/*
 * Starts a portrait dialog from a countdown, a hero entering the trigger, or a direct call. All
 * three meet in StartDialog, which lets only the first through and may hold the hero for a delay.
 * StartAfterTime then hands over the events and the dialog parts.
 */
#include "ui/PortretDialogsCreator.h"

#include "hero/Hero.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "ui/UIPortretDialogs.h"

void PortretDialogsCreator::Update() {
    if (!startWithTime) return;
    timeLepse -= Time::deltaTime();
    // The timer stays at or below zero afterwards, so this call repeats every frame; lockDialog
    // makes the repeats harmless.
    if (timeLepse <= 0) StartDialog();
}

void PortretDialogsCreator::OnTriggerEnter2D(Collider2D* other) {
    // Colliders that do not belong to a hero are ignored.
    if (lockDialog || !other || !Hero::Of(other)) return;
    StartDialog();
}

void PortretDialogsCreator::StartDialog() {
    if (lockDialog) return;
    // Set before the wait begins, so a second trigger during the delay cannot queue another start.
    // It is not reset here, and setting it in the scene data disables the creator.
    lockDialog = true;
    if (startAfterTime) {
        if (Hero::Active()) Hero::LockPlayer(Hero::Active(), true);
        Invoke("StartAfterTime", afterTimeStart);
        return;
    }
    StartAfterTime();
}

// Does not test lockDialog itself, so a direct call by its registered name bypasses the once-only
// rule.
void PortretDialogsCreator::StartAfterTime() {
    // The events go first, so a dialog that ends at once already fires this creator's end event.
    if (useEvents) UIPortretDialogs::SetSpecialEvents(winQAEvent, loseQAEvent);
    if (overrideEndEvent) UIPortretDialogs::SetSpecialEndEvent(endQAEvent);
    if (dialog.empty()) {
        // Nothing to say: the hold of the wait ends and so does the dialog.
        if (startAfterTime && Hero::Active()) Hero::LockPlayer(Hero::Active(), false);
        // No dialog will open to fire the end event, so it is invoked by hand, but not while
        // another dialog is on screen.
        if (UIPortretDialogs::dialogs && !UIPortretDialogs::isEnabled)
            UIPortretDialogs::dialogs->endQAEvent.Invoke();
        return;
    }
    UIPortretDialogs::CreateDialog(dialog);
}

void PortretDialogsCreator::Reflect(Fields<PortretDialogsCreator>& f) {
    f("startWithTime", &PortretDialogsCreator::startWithTime);
    f("timeLepse", &PortretDialogsCreator::timeLepse);
    f("startAfterTime", &PortretDialogsCreator::startAfterTime);
    f("afterTimeStart", &PortretDialogsCreator::afterTimeStart);
    f("dialog", &PortretDialogsCreator::dialog);
    f("lockDialog", &PortretDialogsCreator::lockDialog);
    f("useEvents", &PortretDialogsCreator::useEvents);
    f("overrideEndEvent", &PortretDialogsCreator::overrideEndEvent);
    f("winQAEvent", &PortretDialogsCreator::winQAEvent);
    f("loseQAEvent", &PortretDialogsCreator::loseQAEvent);
    f("endQAEvent", &PortretDialogsCreator::endQAEvent);
    f.Method("StartDialog", &PortretDialogsCreator::StartDialog);
    f.Method("StartAfterTime", &PortretDialogsCreator::StartAfterTime);
}
REGISTER_COMPONENT(PortretDialogsCreator);
