/*
 * Logs one line when a reaction begins and another when it ends, adding no fields beyond
 * Interactable's.
 */
#include "world/OnEnter.h"

#include "platform/base/Log.h"
#include "platform/core/Reflect.h"

void OnEnter::OnReactionEnter() { Log::Info("Say HELLO OnEnter!"); }

void OnEnter::OnReactionExit() { Log::Info("Say GOODBYE OnEnter!"); }

void OnEnter::Reflect(Fields<OnEnter>& f) { f.Base<Interactable>(); }
REGISTER_COMPONENT(OnEnter);
