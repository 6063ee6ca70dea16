/*
 * Three independent components: one shows a tutorial object at start, one logs its text at start,
 * and one handles the two answers of a dialog.
 */
#include "world/scripts/SmallScripts.h"

#include "hero/Hero.h"
#include "platform/base/Log.h"
#include "platform/core/Reflect.h"
#include "world/scripts/Links.h"

void BackgroundSwitcher::Start() {
    // Checked once, so an object tagged "Tutorial" that appears later has no effect; main is left
    // alone.
    if (GameObject::FindWithTag("Tutorial")) links::Activate(tutorial);
}
void BackgroundSwitcher::Reflect(Fields<BackgroundSwitcher>& f) {
    f("main", &BackgroundSwitcher::main);
    f("tutorial", &BackgroundSwitcher::tutorial);
}
REGISTER_COMPONENT(BackgroundSwitcher);

void DebugMark::Start() { Log::Info(debugMark); }
void DebugMark::Reflect(Fields<DebugMark>& f) { f("debugMark", &DebugMark::debugMark); }
REGISTER_COMPONENT(DebugMark);

void SimpleDialogCallback::AnswerYes() {
    // Without an active hero no coins are added, but the message is still logged.
    if (Character* hero = links::Hero()) Hero::SetCoins(hero, Hero::Coins(hero) + 99999);
    Log::Info("Персонаж дурачок!");
}
void SimpleDialogCallback::AnswerNo() { Log::Info("Персонаж красавчик!"); }
void SimpleDialogCallback::Reflect(Fields<SimpleDialogCallback>& f) {
    f.Method("AnswerYes", &SimpleDialogCallback::AnswerYes);
    f.Method("AnswerNo", &SimpleDialogCallback::AnswerNo);
}
REGISTER_COMPONENT(SimpleDialogCallback);
