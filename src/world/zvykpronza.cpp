/*
 * Activates the linked object on entry; leaving only writes a log line, so the object stays on.
 */
#include "world/zvykpronza.h"

#include "platform/base/Log.h"
#include "platform/core/Codecs.h"
#include "platform/core/Reflect.h"

void zvykpronza::OnReactionEnter() {
    if (zvykTela) zvykTela->SetActive(true);
}

void zvykpronza::OnReactionExit() { Log::Info("Say GOODBYE OnTrigger!"); }

void zvykpronza::Reflect(Fields<zvykpronza>& f) {
    // Brings in Interactable's own reflected members.
    f.Base<Interactable>();
    f("zvykTela", &zvykpronza::zvykTela);
}
REGISTER_COMPONENT(zvykpronza);
