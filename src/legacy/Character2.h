/*
 * Holds the hero's state and the hooks that change it from outside. The pose is not a field: it
 * lives in the animator's "State" integer, which the private State and Is helpers read and write
 * as a CharState. The cast, shield and ground flags are plain fields, set by input, contacts and
 * hooks and read again in the next Update or FixedUpdate.
 */
#pragma once
#include <string>

#include "hero/ColorBlink.h"
#include "legacy/Bezdna.h"
#include "legacy/Bullet.h"
#include "legacy/EnergysBar.h"
#include "legacy/LivesBar.h"
#include "legacy/Unit.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "world/scripts/SceneSwitches.h"

namespace legacy {

// The first prototype's hero: five steps of lives and energy, a straight shot, the void, a timed shield,
// jump and running on the engine's named buttons; it honours only the older menus' pause.
class Character2 : public Unit {
public:
    // The values go to the animator as plain integers, so renumbering them would break the
    // transitions that test "State".
    enum class CharState {
        Idle = 0,
        Run = 1,
        Jump = 2,
        Damage = 3,
        Shoot = 4,
        DieChar = 5,
        VestrelTalveka2 = 6,
        ShieldAir = 7,
        ShieldEarth = 8
    };

    // Each Awake overwrites this, so the hero that woke last is the one found here.
    static inline Ref<Character2> activeCharacter;

    Ref<GameObject> Charer;
    Ref<legacy::Bullet> bullet2;
    Ref<legacy::Bezdna> bezdna;
    Ref<AudioSource> source;
    // Change it through Energys(int), which keeps the limit of 5 and refreshes the bar.
    int energys = 0;
    bool touchMoving = false;
    // 1 or -1 once RunTouch has run, and used only while touchMoving is true.
    int touchSide = 0;
    // Set while a shot is being prepared, and cleared by Shoot or by whatever cancels it, such as
    // a jump or a run.
    bool Shoting = false;
    // The same for the void, cleared by Bezdna.
    bool Shoting2 = false;
    bool Shield = false;
    Ref<GameObject> bezdnaObj;
    Ref<GameObject> knopka;
    Ref<GameObject> knopkaGrey;
    Ref<GameObject> knopka2;
    Ref<GameObject> knopka2Grey;
    Ref<EnergysBar> energysbar;
    Ref<Text> coinsText;
    int coinsInt = 0;
    float myTimer = 2;
    Ref<GameObject> moveJoystick;
    float n = 0;
    // Kept so that the delayed appearance of the charge can be cancelled.
    RoutineHandle _lateVoidAwake;
    int lives = 2;
    Ref<LivesBar> livesBar;
    Ref<ColorBlink> blinks;
    float speed = 3;
    float jumpForce = 15;
    bool isGrounded = false;
    Ref<legacy::Bullet> bullet;
    Ref<Rigidbody2D> rigidbody;
    Ref<Animator> animator;
    Ref<destroywall> destr;
    Ref<SpriteRenderer> sprite;
    bool reloaded = true;
    Ref<EventSystem> eventS;
    bool bezdnaSpell = false;
    // Seconds until the shield may be raised again; 0 means ready.
    float shieldTimer = 0;
    bool shieldInAir = false;
    // Seconds the raised shield has left, counted down from 1.35.
    float shieldAction = 0;
    Ref<Transform> shieldGuard;
    Ref<Button> shieldButtonUI;
    Ref<Text> shieldTimerUI;

    int Energys() const { return energys; }
    void Energys(int value);
    int Lives() const { return lives; }
    void Lives(int value);
    int Coins() const { return coinsInt; }
    void Coins(int value);
    int State() const;
    void State(int value);
    int side() const { return sprite && sprite->flipX ? -1 : 1; }

    // Hooks for animation events and on-screen buttons.
    void Shoot();
    void Bezdna();
    void RunTouch(int side);
    void RunTouchEnd();
    void booshoot();
    void state();
    void Bezdnaanim();
    void Idle();
    void CheckGround();
    void ShieldFullBreak();
    void ReciveEnergy();
    void ReciveEnergy2();
    void ReceiveDamage() override;
    void yron();
    void yron2();
    void Death();
    void DeathAnimation();
    void charon();
    static void DeleteObject(GameObject* obj);
    void netpregka() {}

    static void Reflect(Fields<Character2>& f);

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerStay2D(Collider2D* other) override;
    void OnTriggerExit2D(Collider2D* other) override;

private:
    void State(CharState value) { State(int(value)); }
    bool Is(CharState value) const { return State() == int(value); }
    void ButtonLook();
    bool Controls();
    void Jump();
    void Run();
    void RunAlong(Vector3 direction);
    void StartShot();
    void StartVoid();
    void RaiseShield();
    void ShieldPose();
    void ShieldBreak();
    void HideVoidCharge();
    void StopVoidWindUp();
    void Dying();
    void FreezeBody();
    bool IgnoredContact(const Collider2D* other) const;
    Routine LateVoidAwake();
    Routine SaveAtEndOfFrame();
    Routine FreezeWhenGrounded();

    // The named buttons as they were in the last frame read, for their press and release edges.
    struct NamedButton {
        const char* name;
        // The edges hold for one sample, while held lasts as long as the press.
        bool held = false, down = false, up = false;
    };
    NamedButton fire1_{"Fire1"}, fire2_{"Fire2"}, jump_{"Jump"}, horizontal_{"Horizontal"};
    void Sample(NamedButton& b);
    bool dying_ = false;  // without an animator the dying state cannot be read back from "State"
};

}  // namespace legacy
