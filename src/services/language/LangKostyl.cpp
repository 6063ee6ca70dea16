/*
 * Passes the flag animation's call on to ChangeSprite, which shows the pending flag; with
 * flagsSystem unset nothing happens.
 */
#include "services/language/LangKostyl.h"

#include "platform/core/Reflect.h"
#include "services/language/DrommFlagSystem.h"

void LangKostyl::Reflect(Fields<LangKostyl>& f) {
    f("flagsSystem", &LangKostyl::flagsSystem);
    f.Method("UpdateFlag", &LangKostyl::UpdateFlag);
}
REGISTER_COMPONENT(LangKostyl);

void LangKostyl::UpdateFlag() {
    if (flagsSystem) flagsSystem->ChangeSprite();
}
