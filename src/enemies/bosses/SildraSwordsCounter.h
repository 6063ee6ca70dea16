#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// Counts the light swords that hit the hero in Sildra's fight; at its end a fight without a hit earns
// the no-hit achievement, and the closing scene follows.
class SildraSwordsCounter : public Behaviour {
public:
    static inline int hits = 0;

    Ref<GameObject> cutscene;

    void CheckConditions();
    void InvokeCutscene();

    static void Reflect(Fields<SildraSwordsCounter>& f);

protected:
    void OnEnable() override;
};
