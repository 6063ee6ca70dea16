#include "hero/Sildra.h"

Sildra::Sildra() : Character() {}

void Sildra::Reflect(Fields<Sildra>& f) { f.Base<Character>(); }
REGISTER_COMPONENT(Sildra);
