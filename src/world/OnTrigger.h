#pragma once
#include "platform/core/ReflectDecl.h"
#include "world/Interactable.h"

// A test area: says hello and goodbye in the log.
class OnTrigger : public Interactable {
public:
    void OnReactionEnter() override;
    void OnReactionExit() override;

    static void Reflect(Fields<OnTrigger>& f);
};
