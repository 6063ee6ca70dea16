#include "level/DialogFrame.h"

#include "platform/core/Reflect.h"
#include "ui/UIDialogCreator.h"

// The frame is level data that gameplay queues too; its link back to the creator that queued it is a
// screen's, so the frame is read here, beside the screens.
void DialogFrame::Reflect(Fields<DialogFrame>& f) {
    f("name", &DialogFrame::name);
    f("switchFollowerVisual", &DialogFrame::switchFollowerVisual);
    f("isFollowerPoint", &DialogFrame::isFollowerPoint);
    f("forceRotate", &DialogFrame::forceRotate);
    f("rotateTarget", &DialogFrame::rotateTarget);
    f("portret", &DialogFrame::portret);
    f("showInspector", &DialogFrame::showInspector);
    f("time", &DialogFrame::time);
    f("delay", &DialogFrame::delay);
    f("fixedDelay", &DialogFrame::fixedDelay);
    f("togglePlayer", &DialogFrame::togglePlayer);
    f("hidePlayer", &DialogFrame::hidePlayer);
    f("levelToggle", &DialogFrame::levelToggle);
    f("point", &DialogFrame::point);
    f("target", &DialogFrame::target);
    f("parentCreator", &DialogFrame::parentCreator);
    f("translates", &DialogFrame::translates);
    f("keys", &DialogFrame::keys);
    f("text_eng", &DialogFrame::text_eng);
    f("text_rus", &DialogFrame::text_rus);
    f("isPortretDialog", &DialogFrame::isPortretDialog);
    f("isDialogMenu", &DialogFrame::isDialogMenu);
    f("events", &DialogFrame::events);
    f("forceOpenENG", &DialogFrame::forceOpenENG);
    f("forceOpenRUS", &DialogFrame::forceOpenRUS);
    f("forceOpenTranslates", &DialogFrame::forceOpenTranslates);
    f("translatesScroll", &DialogFrame::translatesScroll);
    f("translatesIndex", &DialogFrame::translatesIndex);
}
