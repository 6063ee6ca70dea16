#pragma once
#include "hero/Character.h"

// A hero kind: all it brings is its template (sounds, spells, sprites, animations).
class Talvek : public Character {
public:
    Talvek();
    static void Reflect(Fields<Talvek>& f);
};
