/*
 * Logs a line when a reaction begins and another when it ends, adding no fields to Interactable's.
 */
#include "world/OnTrigger.h"

#include "platform/base/Log.h"
#include "platform/core/Reflect.h"

void OnTrigger::OnReactionEnter() { Log::Info("Say HELLO OnTrigger!"); }

void OnTrigger::OnReactionExit() { Log::Info("Say GOODBYE OnTrigger!"); }

void OnTrigger::Reflect(Fields<OnTrigger>& f) { f.Base<Interactable>(); }
REGISTER_COMPONENT(OnTrigger);
