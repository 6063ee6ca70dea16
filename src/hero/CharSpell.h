#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "services/input/KeyCodeID.h"

class Character;

// A hero spell: a key, a cost, and blocks on running, jumping and other spells while it runs.
class CharSpell : public Behaviour {
public:
    KeyCodeID keyCode = KeyCodeID::None;
    bool breakOnRun = false;
    bool isMagic = false;

    virtual void Initialize(Character* character);
    virtual void RefreshSpell() {}
    // Spell events: 1 running, 2 jumping, 3 another spell starting.
    virtual void CheckEvent(int /*event*/) {}
    virtual bool GetBlock(int /*event*/) const { return false; }
    virtual bool usable() const { return false; }
    virtual void BreakSpell() {}

    static void Reflect(Fields<CharSpell>& f);

protected:
    Ref<Character> owner;
};
