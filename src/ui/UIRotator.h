#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// A loading spinner: turns clockwise at 30 degrees a second.
class UIRotator : public Behaviour {
public:
    static void Reflect(Fields<UIRotator>& f);

protected:
    void Update() override;
};
