#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"

class Character;

// The player's choice of hero and difficulty, kept across scenes.
class CharChoice : public Behaviour {
public:
    enum class Char { TALVEK = 0, SILDRA = 1, KORVEL = 2 };
    enum class Difficult { EASY = 0, HARD = 1 };

    Char character = Char::TALVEK;
    Difficult difficult = Difficult::EASY;
    Template talvek;
    Template sildra;
    Template korvel;

    static inline Ref<CharChoice> charChoice;

    static void SetChar(int id);
    void SaveChar(int id);
    static void SetDifficult(int id);
    void SaveDiffucilt(int id);
    static Difficult GetDifficult();
    Difficult ReturnDifficult() const { return difficult; }
    // A new hero of that kind from its template; nothing without a carrier.
    static Character* GetChar(Char kind);
    Character* GetSavedChar(Char kind);

    static void Reflect(Fields<CharChoice>& f);

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
};

REFLECT_ENUM(CharChoice::Char, TALVEK, SILDRA, KORVEL);
REFLECT_ENUM(CharChoice::Difficult, EASY, HARD);
