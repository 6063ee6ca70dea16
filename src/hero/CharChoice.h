#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// The player's choice of hero and difficulty, kept across scenes.
class CharChoice : public Behaviour {
public:
    enum class Char { TALVEK = 0, SILDRA = 1, KORVEL = 2 };
    enum class Difficult { EASY = 0, HARD = 1 };

    Char character = Char::TALVEK;
    Difficult difficult = Difficult::EASY;

    static inline Ref<CharChoice> charChoice;

    static void SetChar(int id);
    static void SetDifficult(int id);

    static void Reflect(Fields<CharChoice>& f);

protected:
    void Awake() override;
};

REFLECT_ENUM(CharChoice::Char, TALVEK, SILDRA, KORVEL);
REFLECT_ENUM(CharChoice::Difficult, EASY, HARD);
