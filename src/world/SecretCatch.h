#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// Marks a secret in level data; it has no behaviour of its own.
class SecretCatch : public Behaviour {
public:
    static void Reflect(Fields<SecretCatch>& f);
};
