#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// Cut-scene hooks: the hero hidden from the start, shown or toggled by hooks; the statistics screen.
class OfChar : public Behaviour {
public:
    void onchar();
    void OncharCam();
    void onstartstatistick();

    static void Reflect(Fields<OfChar>& f);

protected:
    void Start() override;
};
