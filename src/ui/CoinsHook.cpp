/*
 * Writes the saved coin count, or 0 if none is stored, into the label once at Start.
 */
#include "ui/CoinsHook.h"

#include "platform/core/Reflect.h"
#include "platform/storage/Prefs.h"

void CoinsHook::Reflect(Fields<CoinsHook>& f) { f("coins", &CoinsHook::coins); }
REGISTER_COMPONENT(CoinsHook);

void CoinsHook::Start() {
    if (!coins) return;
    coins->text = std::to_string(Prefs::GetInt("coinsCollected", 0));
}
