#pragma once
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// Marks a frozen level: gives the hero a cold meter unless the level's default difficulty is easy.
class FreezingLevel : public Behaviour {
public:
    bool isInited = false;

    // Whether the level set-up's default difficulty is easy; the level set-up sets it. Without it the
    // level is not easy and has its cold.
    static inline std::function<bool()> defaultDifficultyIsEasy;

    static void Reflect(Fields<FreezingLevel>& f);

protected:
    void FixedUpdate() override;
};
