#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// Buttons that open the store pages of this game and of the studio's other game.
class LinkForNewGame : public Behaviour {
public:
    void Plinvar();
    void Wexol();
    static void Reflect(Fields<LinkForNewGame>& f);
};
