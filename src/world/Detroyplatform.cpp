/*
 * Switches the Stena object off when stop is called, directly or through its reflected name.
 */
#include "world/Detroyplatform.h"

#include "platform/core/Codecs.h"
#include "platform/core/Reflect.h"

void Detroyplatform::stop() {
    if (Stena) Stena->SetActive(false);
}

void Detroyplatform::Reflect(Fields<Detroyplatform>& f) {
    f("Stena", &Detroyplatform::Stena);
    f.Method("stop", &Detroyplatform::stop);
}
REGISTER_COMPONENT(Detroyplatform);
