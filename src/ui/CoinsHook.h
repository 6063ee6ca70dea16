#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/ui/Text.h"

// A label showing the player's coin bank.
class CoinsHook : public Behaviour {
public:
    Ref<Text> coins;

    static void Reflect(Fields<CoinsHook>& f);

    void Start() override;
};
