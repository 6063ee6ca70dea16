/*
 * Logs a fixed line on each Check call, to show that a button is connected.
 */
#include "ui/BTNCheck.h"

#include "platform/base/Log.h"
#include "platform/core/Reflect.h"

void BTNCheck::Check() { Log::Info("Button down"); }

void BTNCheck::Reflect(Fields<BTNCheck>& f) { f.Method("Check", &BTNCheck::Check); }
REGISTER_COMPONENT(BTNCheck);
