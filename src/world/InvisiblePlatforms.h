#pragma once
#include <cstdint>

#include "platform/animation/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// A platform shown only while something of its mask stands near it; its animations fade it in and out.
class InvisiblePlatforms : public Behaviour {
public:
    Ref<Animator> anim;
    std::uint32_t mask = 0;
    bool overlap = false;

    void SimpleMethod();

    static void Reflect(Fields<InvisiblePlatforms>& f);

protected:
    void Awake() override;
    void FixedUpdate() override;
};
