#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

namespace legacy {

// Marks the legacy hero's grey (unavailable) shot button; the last one made is the current one.
class OnstaticKnopka : public Behaviour {
public:
    static inline Ref<OnstaticKnopka> activeOnstaticKnopka;

    static void Reflect(Fields<OnstaticKnopka>& f);

    void Awake() override;
};

}  // namespace legacy
