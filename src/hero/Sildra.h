#pragma once
#include "hero/Character.h"

// A hero kind: all it brings is its template (sounds, spells, sprites, animations).
class Sildra : public Character {
public:
    Sildra();
    static void Reflect(Fields<Sildra>& f);
};
