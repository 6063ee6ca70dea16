#pragma once
#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

class Collider2D;

// Tints whatever enters it and gives the colour back when it leaves.
class SandboxRecolour : public Behaviour {
public:
    Color tint{0.3f, 0.9f, 0.4f, 1};
    int inside = 0;

    static void Reflect(Fields<SandboxRecolour>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerExit2D(Collider2D* other) override;

private:
    Color saved = Color::white();
};
