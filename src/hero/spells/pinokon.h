#pragma once
#include "hero/spells/CharSpell.h"

// A plain spell with the kick animation's impact sound hook.
class pinokon : public CharSpell {
public:
    void audioon();

    static void Reflect(Fields<pinokon>& f);
};
