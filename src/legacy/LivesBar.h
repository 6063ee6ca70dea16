/*
 * Declares a bar that is redrawn only on Refresh, so code that changes the lives has to call it.
 */
#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Transform.h"

class Character;

namespace legacy {

// The legacy hero's five-cell lives bar.
class LivesBar : public Behaviour {
public:
    std::vector<Ref<Transform>> hearts = std::vector<Ref<Transform>>(5);
    // Set in Awake from the active character; Refresh reads the lives from the Character2 it looks
    // up instead.
    Ref<Character> character;

    void Refresh();

    static void Reflect(Fields<LivesBar>& f);

    void Awake() override;
};

}  // namespace legacy
