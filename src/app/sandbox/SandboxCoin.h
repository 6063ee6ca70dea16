#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

class Collider2D;

// A development levels' coin: the hero's touch adds it to his coins and the level's statistics.
class SandboxCoin : public Behaviour {
public:
    int count = 1;

    static void Reflect(Fields<SandboxCoin>& f);

protected:
    void OnTriggerEnter2D(Collider2D* other) override;

private:
    bool taken_ = false;
};
