#pragma once
#include <string>

#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/input/CharButton.h"
#include "services/input/KeyCodeID.h"

class Character;
class UIInputHandle;

// Base of every hero spell: a key and its on-screen button, an energy cost, an unlock key, and the rules by
// which running, jumping and other spells break it or are blocked by it.
class CharSpell : public Behaviour {
public:
    bool isMagic = true;
    Ref<Character> owner;
    std::string icon;
    Ref<Button> button;
    std::string condition;
    int energyUsage = 1;
    bool breakOnRun = true;
    bool breakOnJump = true;
    bool breakOnSpell = true;
    bool blockRun = true;
    bool blockJump = false;
    bool blockSpell = false;
    bool unlocked = false;
    Ref<Text> UICooldown;
    KeyCodeID keyCode = KeyCodeID::None;
    Ref<CharButton> charButtonHandler;
    Ref<UIInputHandle> handleButton;

    bool usable() const;

    // Spell events: 1 running, 2 jumping, 3 another spell starting.
    virtual KeyCodeID Initialize(Character* character);
    virtual void CheckEvent(int eventID);
    virtual bool GetBlock(int eventID) const;
    virtual void RefreshSpell();
    virtual void TriggerOn();
    virtual void TriggerOff() {}
    virtual void BreakAll() {}

    static void Reflect(Fields<CharSpell>& f);

protected:
    Vector2 HeroPosition() const;
    // (1, 0) while the hero looks right, (-1, 0) otherwise.
    Vector2 Facing() const;
    Vector2 Position2D() const;
    int HeroEnergy() const;
    // Turns a shot so that its up axis points along `dir`; a zero direction falls back to the facing.
    void AimUp(Transform* shot, Vector2 dir) const;
    // A hand point's position, or the hero's own when the point is not set.
    Vector3 PointOr(Transform* point) const;
    // Stops the spell: its time left and trigger cleared, its pending calls dropped. Only a spell that was
    // running hands the hero back to Idle (and the Idle clip when `idleAnimation`); the others leave the
    // pose alone. True when it handed the hero back.
    bool StopSpell(bool& running, float& timeLeft, bool idleAnimation = true);
};
