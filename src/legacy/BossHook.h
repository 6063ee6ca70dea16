#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

namespace legacy {

// The sword boss's death animation: it attaches itself to the boss, waits hidden at the arena's mark and
// shows when the boss falls.
class BossHook : public Behaviour {
public:
    void _lateAttach();

    static void Reflect(Fields<BossHook>& f);

    void Awake() override;
};

}  // namespace legacy
