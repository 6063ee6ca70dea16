/*
 * Holds the hero's state and declares the steps that change it. Start fetches the body and hands
 * the hero to its spells; from then on Update counts down the timers, checks health, reads the
 * window keys, then gives way to death, pause, lock, stun and hurt, in that order, before spell
 * keys and movement are read. One group of timers stops only for the pause, while the effect
 * timers also wait out a lock or death. A set activeSpell keeps the hurt pose and Move's idle
 * state from taking over.
 */
#pragma once
#include <string>
#include <vector>

#include "hero/CharChoice.h"
#include "hero/spells/CharSpell.h"
#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"
#include "platform/core/Routine.h"
#include "platform/render/SpriteRenderer.h"

class Animator;
class AudioSource;
class Camera;
class ColorBlink;
class Rigidbody2D;

// The player's hero: reads the controls, moves, keeps health, energy and coins, takes hits and effects.
class Character : public Behaviour {
public:
    // These numbers go straight into the animator's "State" integer, so renumbering a state
    // changes what the animator is told.
    enum class CharacterState {
        Idle = 0,
        Run = 1,
        Jump = 2,
        Fall = 3,
        Damage = 4,
        // A stunned hero is put in this state too, so test isDead to learn whether the hero has
        // died.
        Death = 5,
        SpellID1 = 6,
        SpellID2 = 7,
        SpellID3 = 8,
        SpellID4 = 9,
        SpellID5 = 10,
        SpellID6 = 11,
        SpellID7 = 12,
        SpellID8 = 13,
        SpellID9 = 14,
    };

    // A named hero sound that spells and items play.
    struct SoundData {
        std::string name;
        std::string clip;
        std::vector<std::string> randoms;
        // The last variant drawn; with three or more variants GetRandomID draws again while the
        // pick equals it.
        int randomID = 0;
        float volume = 1;
        // When true, the drawn variant goes to TotalSound::PlayAround and the hero's own sources
        // play nothing.
        bool playAround = false;
        // The clip to play: the main one, or a variant picked by GetRandomID.
        const std::string& GetClip();
        int GetRandomID();
        static void Reflect(Fields<SoundData>& f);
    };

    // Awake points this at the newest hero. OnDestroy clears the service hooks only if it still
    // names the hero being destroyed, so a replaced hero leaves its successor's hooks alone.
    static inline Ref<Character> _localCharacter;
    // A second name for the same reference, so assigning either one changes both.
    static inline Ref<Character>& activeCharacter = _localCharacter;
    static inline Ref<GameObject> totalUI;

    CharChoice::Char characterInfo = CharChoice::Char::TALVEK;
    Template characterUIPreff;
    Ref<GameObject> graphics;
    // Update calls ZeroHealth when it finds this at 0 or below and isDead unset; the check comes
    // before the pause test, so it works during a pause too.
    int _health = 100;
    int _energy = 100;
    int _coins = 0;
    float speed = 3;
    float jumpForce = 15;
    float hillWalk = 0.5f;
    std::vector<SoundData> sounds;
    Ref<CharSpell> activeSpell;
    // The order is the priority of the keys, and the index is the ID TriggerSpellByID takes; null
    // entries are skipped.
    std::vector<Ref<CharSpell>> spellList;
    Ref<SpriteRenderer> sprite;
    Ref<ColorBlink> blinks;
    Ref<Rigidbody2D> physics;
    Ref<Animator> animator;
    Ref<AudioSource> soundLayer;
    Ref<AudioSource> spellLayer;
    float jumpTheshold = 0.1f;
    float jumpLatent = 0;
    Vector2 lastCharacterGround;
    bool isGrounded = false;
    bool isColliderGrounded = true;
    float jumpDelay = 0;
    float jumpPush = 0;
    // Counts down only in HoldWhileHurt, so it stands still during a stun or a running spell and
    // the pose resumes afterwards.
    float damageTime = 0;
    float stunTime = 0;
    float immortalTime = 0;
    float timeSmooth = 0;
    float smoothRate = 0;
    int smoothJumps = 0;
    float slowRate = 0;
    float silenceTime = 0;
    bool isDead = false;
    bool touchMoving = false;
    float touchSide = 0;
    // From -1 to 1, rebuilt by ReadHorizontal. With the left key held, a stick at 0.05 gives -1,
    // but a stick at 0.4 gives 0.4.
    float horizontal = 0;
    bool lockPlayer = false;
    Vector2 lastPosDebug;
    Ref<Camera> characterCamera;
    Ref<Camera> tempCamera;
    Vector3 startPosition;
    bool sliceEnabled = false;
    // Divides sliceIce in DriftOnIce, so it must not be 0. At speed 3 the drift is 1.5 times
    // lastVector per second when sliceIce is 4.5, and 0.75 times when it is 2.25.
    float sliceMax = 4.5f;
    float sliceIce = 0;
    Vector2 lastVector;
    float ghostTime = 3;
    // Time left of the fade-in. Alpha starts from 0.25 and gains 0.01 per percent, so a result of
    // 75 already makes the sprite opaque.
    float ghostDelay = 0;
    float cooldownTreckerSave = 0.1f;
    float delayTreckerSave = 0;
    // Reflected as "lastTakeDamage", while lastDamageAmount is "lastTakenDamage"; the two keys
    // differ by one letter.
    float sinceLastDamage = 0;
    float lastGround = 0;
    Vector2 lastVelocityPrePaused;
    float fullWalkFreezeTime = 0;
    int frameCount = 0;
    float jumpPressed = 0;
    float phantomJump = 0;
    float phantomJumpTime = 0.5f;
    float iceJumpChance = 10;
    float damageSoundDelay = 0;
    int lastDamageAmount = 0;
    float platformExit = 0;
    float platformExitTime = 0.1f;
    float enterFalling = 0.05f;
    bool enterJump = false;
    float fallVelocityLimit = -25;

    // Properties. Writing health, energy or coins refreshes the display without clamping.
    int health() const { return _health; }
    void health(int value);
    int energy() const { return _energy; }
    void energy(int value);
    int coins() const { return _coins; }
    void coins(int value);
    int state() const;
    void state(int value);
    CharacterState characterState() const { return CharacterState(state()); }
    void characterState(CharacterState value) { state(int(value)); }
    bool grounded();  // also remembers the position as the last grounded point
    bool isImmortal() const { return immortalTime > 0; }
    bool isMoving() const { return horizontal != 0; }
    bool isSilent() const { return silenceTime > 0; }
    // A lock counts as a stun here, even with stunTime at 0.
    bool isStunned() const { return stunTime > 0 || lockPlayer; }
    Vector2 velocity() const;
    bool facedRight() const { return !sprite || !sprite->flipX; }
    Vector2 cameraPos() const;
    Vector2 startPos() const;
    CharSpell* usableSpell() const { return activeSpell.get(); }

    // Controller.
    void SetState(CharacterState value);
    int GetState() const { return state(); }
    // Restarts the animation from its beginning even if it is already playing; does nothing once
    // the hero is dead.
    void SetAnimation(const std::string& name);
    bool IsAnimation(const std::string& name) const;
    static void DeleteObject(GameObject* object);
    void RunTouch(int side);
    void RunTouchEnd();
    // True when the hero is outside: y below -60 or above 43, with both limits still inside.
    bool CheckBorders() const;

    // Movement.
    void Run();
    void RunSide(Vector3 direction);
    void Jump();
    void CheckGround();
    bool CheckWall(Vector3 direction);
    void NonShotLayer();
    void ShotLayer();
    void SetGround(bool ground);
    void SetGroundIce(bool isIce);

    // Resources and status effects.
    void CutHealth(int amount, bool blink);
    void SetHealth(int value);
    void CutEnergy(int amount);
    void SetEnergy(int value);
    void AddCoins(int count);
    void SetCoins(int value);
    void CutCoins(int amount);
    void SetStun(float time);
    void SetStunWithPush(float time, Vector2 dir, float force);
    void SetSilence(float time);
    void SetSlow(float time);
    void SetSmooth(float time, float rate);
    void SetImmortality(float time);
    void SetFullFreezeTime(float time);
    void LockPlayer(bool lockIt);
    void ToggleLock();
    void HidePlayer(bool hideIt);
    void ToggleHide();
    void Flip(bool flip);

    // Death and the last safe point.
    void Death();
    void Restart();
    void SpecialRestart();
    void CatchCheckPoint(Vector2 checkpoint);
    void CheckConditionsToDeathTrecker();

    // Spells.
    void TriggerSpellByID(int ID);
    void CallBackSpell(CharSpell* spell);
    // Calls TriggerOff even on a spell that is not the active one, but clears activeSpell only if
    // it was.
    void ExitSpell(CharSpell* spell);
    void BreakSpell(CharSpell* spell);
    void BreakSpells();

    // Sounds: layer 0 voice, layer 1 effects.
    void SetSound(int layer, const std::string& name, bool breakOther, float time);
    void BreakSound(int layer);
    // Returns null when no name matches. The pointer leads into the sounds vector, so don't keep
    // it across a change to that vector.
    SoundData* GetClipByName(const std::string& name);
    void LeftStep();
    void RightStep();

    static void Reflect(Fields<Character>& f);

    Character();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerStay2D(Collider2D* other) override;
    void OnTriggerExit2D(Collider2D* other) override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnCollisionStay2D(const Collision2D& collision) override;
    void OnCollisionExit2D(const Collision2D& collision) override;

private:
    // What the running spell forbids this frame.
    struct SpellBlocks {
        bool run = false;
        bool jump = false;
        // While set, a held key of a usable spell still ends the key scan but starts nothing.
        bool spells = false;
    };

    // Phases of the per-frame step, in the order it runs them; those returning bool end the frame.
    void CountDownTimers(float dt);
    void ApplyGravityScale();
    void FadeInAfterRespawn();
    void UseSceneCameraWhenSet();
    void ReadWindowKeys();
    bool FreezeWhilePaused(bool paused);
    bool HoldWhileLocked();
    void DriftOnIce(float dt);
    void CountDownEffects(float dt);
    bool HoldWhileStunned(float dt);
    bool HoldWhileHurt();
    SpellBlocks ReadSpellKeys();
    void ReadHorizontal();
    void Move(const SpellBlocks& blocks);

    // Takes the start position again at the end of the frame, so a move made after Start counts,
    // and releases the enemies Start held.
    Routine LateAwake();
    // Has a single signature, unlike the overloaded state, so Reflect can take its address.
    void SetStateValue(int value) { state(value); }
    void ZeroHealth();
    // In the air only the sideways speed is cleared, so a dead or hurt hero still falls.
    void StopLikeDead();
    bool IgnoresContact(GameObject* other) const;
    void SetVelocityX(float x);
    void PlayUnlessPlaying(const std::string& name);
};

// Keep this list in step with the enum when adding a state.
REFLECT_ENUM(Character::CharacterState, Idle, Run, Jump, Fall, Damage, Death, SpellID1, SpellID2, SpellID3,
             SpellID4, SpellID5, SpellID6, SpellID7, SpellID8, SpellID9);
