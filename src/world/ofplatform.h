#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// Anything entering it lowers the scene's death wall again.
class ofplatform : public Behaviour {
public:
    static void Reflect(Fields<ofplatform>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
};
