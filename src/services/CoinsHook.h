#pragma once
#include <string>

#include "platform/Behaviour.h"
#include "platform/Reflect.h"
#include "platform/ui/Graphic.h"

// A label showing the player's coin bank.
class CoinsHook : public Behaviour {
public:
    Ref<Text> coins;

    static void Reflect(Fields<CoinsHook>& f);

    void Start() override;
};
