#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

namespace legacy {

// Marks the legacy hero's grey (unavailable) void button; the last one made is the current one.
class OnstaticKnopka2 : public Behaviour {
public:
    static inline Ref<OnstaticKnopka2> activeOnstaticKnopka2;

    static void Reflect(Fields<OnstaticKnopka2>& f);

    void Awake() override;
};

}  // namespace legacy
