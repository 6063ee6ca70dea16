#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

namespace legacy {

// A trigger that shows the legacy hero's grey void button.
class onnhernobelibezdna : public Behaviour {
public:
    static void Reflect(Fields<onnhernobelibezdna>& f);

    void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace legacy
