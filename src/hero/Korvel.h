#pragma once
#include "hero/Character.h"

// A hero kind: all it brings is its template (sounds, spells, sprites, animations).
class Korvel : public Character {
public:
    Korvel();
    static void Reflect(Fields<Korvel>& f);
};
