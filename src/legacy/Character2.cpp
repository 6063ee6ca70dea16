/*
 * Turns input, contacts and timers into the hero's movement, casts and poses. Update samples the
 * buttons and hands them to Controls; with nothing active on the ground the pose falls back to
 * Idle. Starting a shot or the void only sets a flag and a pose: the projectile appears, and the
 * energy is paid, when the registered hook Shoot or Bezdna is called. FixedUpdate counts the
 * shield's timers down, and trigger contacts keep isGrounded. When lives run out, Dying starts the
 * death and DeathAnimation loads the save two seconds later.
 */
#include "legacy/Character2.h"

#include <algorithm>

#include "hero/Hero.h"
#include "legacy/Effects.h"
#include "legacy/OnstaticKnopka.h"
#include "legacy/OnstaticKnopka2.h"
#include "level/LevelHolds.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/storage/Prefs.h"
#include "services/persistence/CoinsCollection.h"
#include "services/persistence/GameHelper.h"
#include "world/Interactable.h"
#include "world/Moneysound.h"

namespace legacy {

namespace {
void Show(const Ref<GameObject>& o, bool on) {
    // An unset reference is skipped, so a scene can leave these objects out.
    if (o) o->SetActive(on);
}
}  // namespace

// ---- Resources ----

void Character2::Energys(int value) {
    // 5 is the most the bar holds; a larger write is dropped and the old value stays.
    if (value < 6) energys = value;
    if (energysbar) energysbar->Refresh();
}

void Character2::Lives(int value) {
    // The same limit as for energy: Lives(6) on a hero with 5 leaves 5.
    if (value < 6) lives = value;
    if (livesBar) livesBar->Refresh();
}

void Character2::Coins(int value) {
    coinsInt = value;
    // Each write passes the total on, so changing coinsInt directly would leave the pool and the
    // text behind.
    CoinsCollection::SetToPool(value);
    if (coinsText) coinsText->text = " " + std::to_string(value) + " ";
}

// Without an animator this reads 0, the same as Idle, so the pose checks see no other state.
int Character2::State() const { return animator ? animator->GetInteger("State") : 0; }
void Character2::State(int value) {
    if (animator) animator->SetInteger("State", value);
}

// ---- Lifecycle ----

void Character2::Awake() {
    activeCharacter = this;
    // The preference is read only here; this class does not notice a later change to it.
    bezdnaSpell = Prefs::GetInt("VoidSpell") > 0;
    ButtonLook();
}

void Character2::Start() {
    transform()->SetAsFirstSibling();
    rigidbody = GetComponent<Rigidbody2D>();
    animator = GetComponent<Animator>();
    if (energysbar) energysbar->Refresh();
    if (livesBar) livesBar->Refresh();
    eventS = GetComponentInChildren<EventSystem>(true);
    reloaded = false;
    // The event system stays off until the first unpaused Update finds reloaded false and switches
    // it on.
    if (eventS) eventS->gameObject()->SetActive(false);
    StartCoroutine(SaveAtEndOfFrame());
}

Routine Character2::SaveAtEndOfFrame() {
    // Putting the save off to the end of the frame lets it include what the rest of the frame has
    // set up.
    co_await WaitForEndOfFrame();
    if (GameHelper::activeGameHelper) GameHelper::activeGameHelper->Save();
}

void Character2::Sample(NamedButton& b) {
    bool now = Input::GetAxisRaw(b.name) != 0;
    // Both edges compare the new reading with the previous one, so held has to be overwritten
    // last. Pressed after not held gives down, and released after held gives up.
    b.down = now && !b.held;
    b.up = !now && b.held;
    b.held = now;
}

void Character2::Update() {
    // Edges are taken every frame, so a button released during the pause is not released twice.
    for (NamedButton* b : {&fire1_, &fire2_, &jump_, &horizontal_}) Sample(*b);
    if (LevelHolds::legacyPaused) return;
    if (!reloaded) {
        if (eventS) eventS->gameObject()->SetActive(true);
        reloaded = true;
    }
    ButtonLook();
    Vector3 p = transform()->position();
    n = p.y;
    // Above 43 or below -60 the casts and the shield are dropped and the controls are skipped. The
    // return also comes before the lives check, so Dying does not start out here.
    if (p.y < -60 || p.y > 43) {
        Shoting = Shoting2 = false;
        ShieldBreak();
        HideVoidCharge();
        return;
    }
    if (lives <= 0) {
        Dying();
        return;
    }
    // Idle is written only when Controls reports no activity, as it would otherwise replace the
    // run or shoot pose set a moment ago.
    if (!Controls() && isGrounded) State(CharState::Idle);
}

void Character2::FixedUpdate() {
    // Clamping makes the timer end at exactly 0, which the equality tests below depend on.
    shieldTimer = std::max(0.f, shieldTimer - Time::deltaTime());
    if (shieldTimerUI) {
        // Truncating and adding one makes 4.98 show as 5 and 0.4 as 1. At 0 the text would read 1,
        // but the label is hidden then.
        shieldTimerUI->text = std::to_string(int(shieldTimer) + 1);
        shieldTimerUI->gameObject()->SetActive(shieldTimer != 0);
    }
    if (shieldButtonUI) shieldButtonUI->interactable = shieldTimer == 0;
    if (Shield) {
        shieldAction -= Time::deltaTime();
        if (shieldAction <= 0) ShieldBreak();
    }
    ShieldPose();
    // A raised shield has its own pose for the air, which Jump must not replace.
    if (!isGrounded && !Shield) State(CharState::Jump);
}

bool Character2::IgnoredContact(const Collider2D* other) const {
    // Monsters are not ground: touching one does not ground the hero, and leaving one does not
    // lift him off.
    return !other || other->gameObject() == gameObject() || other->CompareTag("Monster");
}

void Character2::OnTriggerStay2D(Collider2D* other) {
    if (IgnoredContact(other)) return;
    // This is repeated while a contact lasts, so after leaving one of two touching ground
    // colliders the other one sets the flag again.
    isGrounded = true;
    ShieldPose();
}

void Character2::OnTriggerExit2D(Collider2D* other) {
    // Switching the dead hero's colliders off ends its contacts; it still lies on the ground.
    if (IgnoredContact(other) || dying_) return;
    isGrounded = false;
    ShieldPose();
}

// ---- Buttons ----

void Character2::ButtonLook() {
    Show(knopka, energys > 0);
    if (auto* grey = OnstaticKnopka::activeOnstaticKnopka.get()) grey->gameObject()->SetActive(energys <= 0);
    // Owning the spell shows knopka2Grey at any energy, and knopka2 joins it at 5. Without the
    // spell both are hidden.
    if (bezdnaSpell) {
        Show(knopka2Grey, true);
        Show(knopka2, energys >= 5);
        if (auto* grey = OnstaticKnopka2::activeOnstaticKnopka2.get())
            grey->gameObject()->SetActive(energys < 5);
    } else {
        Show(knopka2Grey, false);
        Show(knopka2, false);
    }
}

// ---- Controls ----

bool Character2::Controls() {
    // Releases are handled first, so that casting and the tests below see flags that are already
    // cleared.
    if (fire1_.up) Shoting = false;
    if (fire2_.up) Shoting2 = false;
    bool jump = jump_.down;
    if (Input::GetKeyDown(KeyCode::E))
        if (Interactable* area = Interactable::inUse.get()) area->OnReactionEnter();
    bool shieldKey = Input::GetKey(KeyCode::Q);
    bool casting = Shoting || Shoting2;
    // If the shield was up, dropping it for a cast also starts its 5-second cooldown.
    if (Shoting) ShieldBreak();
    if (Shoting2) ShieldBreak();

    bool shot = (fire1_.held || Shoting) && energys > 0;
    // A shield that is already up still counts after the key is released, which keeps Idle from
    // replacing its pose.
    bool shield = (shieldKey || Shield) && shieldTimer <= 0 && !casting;
    bool cast = false;
    if (fire2_.up) {
        Shoting2 = false;
        // Hiding the charge is not enough here: the delayed routine could still show it after the
        // button is released.
        StopVoidWindUp();
        HideVoidCharge();
    } else {
        cast = bezdnaSpell && energys > 4 && (fire2_.held || Shoting2);
    }
    bool activity = jump || shot || shield || cast || horizontal_.held || touchMoving || Shoting || Shoting2;

    if (jump && isGrounded) Jump();
    // The keyboard axis wins over touch running, and returning here means no shield, shot or void
    // starts in this frame. A jump has already been handled.
    if (horizontal_.held) {
        Run();
        return activity;
    }
    if (touchMoving) RunAlong({float(touchSide), 0, 0});
    if (shield && !shot && !cast && !jump && !touchMoving && !Is(CharState::ShieldEarth) &&
        !Is(CharState::ShieldAir))
        RaiseShield();
    // When shot and cast are both true, as with both buttons held at 5 energy and the spell owned,
    // neither branch runs.
    if (shot && !cast && !jump) {
        // A held button starts nothing new until the pose has left Shoot, for example through the
        // Idle hook.
        if (!touchMoving && !Is(CharState::Shoot)) StartShot();
    } else if (cast && !shield && !shot && !jump && !touchMoving && !Is(CharState::VestrelTalveka2)) {
        StartVoid();
    }
    return activity;
}

void Character2::Jump() {
    if (Moneysound* sounds = FindObjectOfType<Moneysound>()) sounds->ZVYK4();
    Shoting = Shoting2 = false;
    HideVoidCharge();
    if (!isGrounded || lives <= 0) return;
    // An impulse acts at once and is divided by the mass: 15 on a body of mass 1 adds 15 units per
    // second.
    if (rigidbody) rigidbody->AddForce(transform()->up() * jumpForce, ForceMode2D::Impulse);
    Vector3 p = transform()->position();
    if (GameObject* dust = SpawnEffect("JumpTalvek", {p.x, p.y + 0.75f, p.z})) Destroy(dust, 0.5f);
}

void Character2::Run() { RunAlong(Vector3(transform()->right() * Input::GetAxis("Horizontal"))); }

void Character2::RunAlong(Vector3 d) {
    // Running cancels both casts and the shield, whether it came from the keys or from touch.
    Shoting = Shoting2 = false;
    ShieldBreak();
    HideVoidCharge();
    Vector3 p = transform()->position();
    // The step is the smaller of speed times frame time and the length of d. At speed 3 and 0.02
    // seconds that is 0.06, but an axis value of 0.01 moves the hero only 0.01.
    transform()->SetPosition(MoveTowards(p, p + d, speed * Time::deltaTime()));
    if (sprite) sprite->flipX = d.x <= 0;
    if (isGrounded) State(CharState::Run);
}

void Character2::RunTouch(int s) {
    touchMoving = true;
    // Only 1 means right; any other value, 0 included, runs left. Controls repeats the movement
    // until RunTouchEnd.
    touchSide = s == 1 ? 1 : -1;
}
void Character2::RunTouchEnd() { touchMoving = false; }

// ---- Shot and void ----

void Character2::StartShot() {
    if (!isGrounded) return;
    ShieldBreak();
    Shoting2 = false;
    HideVoidCharge();
    // A shot is already under way, so the pose is not set again until Shoot, a button release or a
    // movement clears the flag.
    if (Shoting) return;
    Shoting = true;
    if (energys > 0) State(CharState::Shoot);
}

void Character2::Shoot() {
    // The energy is spent before the spawn, and so also when no effect named Bullet is found.
    Energys(energys - 1);
    Vector3 p = transform()->position();
    bool flipped = sprite && sprite->flipX;
    // The two sides are not mirrored: from x 10 the shot starts at 9.4 facing left and at 11.3
    // facing right.
    Vector3 at = flipped ? Vector3{p.x - 0.6f, p.y + 1.12f, p.z} : Vector3{p.x + 1.3f, p.y + 1.12f, p.z};
    if (GameObject* shot = SpawnEffect("Bullet", at))
        if (auto* b = shot->GetComponent<legacy::Bullet>()) {
            // The shot skips units equal to its parent, so without this it could hurt the hero who
            // fired it.
            b->parent = gameObject();
            b->direction = Vector3(shot->transform()->right() * (flipped ? -1.f : 1.f));
            if (b->sprite) b->sprite->flipX = flipped;
        }
    Shoting = false;
}

void Character2::StartVoid() {
    if (!isGrounded) return;
    ShieldBreak();
    Shoting = false;
    if (Shoting2) return;
    Shoting2 = true;
    if (energys < 5) return;
    // An earlier wind-up is stopped first, so only one routine is left to show the charge.
    StopVoidWindUp();
    _lateVoidAwake = StartCoroutine(LateVoidAwake());
    if (energys > 0) State(CharState::VestrelTalveka2);
    bool flipped = sprite && sprite->flipX;
    if (bezdnaObj)
        bezdnaObj->transform()->SetLocalPosition(flipped ? Vector3{0.268f, 2.302f, 11}
                                                         : Vector3{-0.21f, 2.302f, 11});
}

Routine Character2::LateVoidAwake() {
    co_await WaitForSeconds(0.3f);
    Show(bezdnaObj, true);
}

void Character2::Bezdna() {
    // One void costs the whole of a full bar.
    Energys(energys - 5);
    Vector3 p = transform()->position();
    bool flipped = sprite && sprite->flipX;
    Vector3 at = flipped ? Vector3{p.x - 0.6f, p.y + 1.12f, p.z} : Vector3{p.x + 1.3f, p.y + 1.12f, p.z};
    if (GameObject* shot = SpawnEffect("Bezdna", at)) {
        if (auto* s = shot->GetComponentInChildren<SpriteRenderer>()) s->flipX = flipped;
        // Thrown to the left it flies to the left, not back through the hero.
        if (auto* v = shot->GetComponent<legacy::Bezdna>(); v && flipped) v->dir.x = -v->dir.x;
    }
    Shoting2 = false;
    HideVoidCharge();
}

void Character2::HideVoidCharge() { Show(bezdnaObj, false); }
void Character2::StopVoidWindUp() { StopCoroutine(_lateVoidAwake); }

// ---- Shield ----

void Character2::RaiseShield() {
    // The pose tests keep a held key from renewing the 1.35 seconds of a shield that is already
    // up.
    if (shieldTimer > 0 || Is(CharState::ShieldEarth) || Is(CharState::ShieldAir)) return;
    Log::Info("ShieldActive");
    Shield = true;
    if (isGrounded) {
        State(CharState::ShieldEarth);
        // On the ground the shield replaces a cast in progress, including a charge that has not
        // appeared yet.
        Shoting = Shoting2 = false;
        StopVoidWindUp();
        HideVoidCharge();
        shieldInAir = false;
    } else {
        State(CharState::ShieldAir);
        shieldInAir = true;
    }
    shieldAction = 1.35f;
    if (shieldGuard) shieldGuard->gameObject()->SetActive(true);
    ShieldPose();
}

void Character2::ShieldPose() {
    // Physics steps and ground contacts both call this, so a shield raised in the air changes to
    // the ground pose on landing. The guard follows the facing, with its x offset and x scale
    // negated when flipped.
    if (!Shield) return;
    State(isGrounded ? CharState::ShieldEarth : CharState::ShieldAir);
    shieldInAir = !isGrounded;
    if (!shieldGuard) return;
    bool flipped = sprite && sprite->flipX;
    shieldGuard->SetLocalPosition(flipped ? Vector3{-2.442f, 1.18f, 1} : Vector3{2.442f, 1.18f, 1});
    shieldGuard->SetLocalScale(flipped ? Vector3{-1, 1, 1} : Vector3{1, 1, 1});
}

void Character2::ShieldBreak() {
    // Running and casting call this even with no shield up, so the old value decides whether the
    // cooldown starts. Without it, every step of a run would reset the timer to 5.
    bool wasUp = Shield;
    shieldAction = 0;
    Shield = false;
    if (wasUp) shieldTimer = 5;
    if (shieldGuard) shieldGuard->gameObject()->SetActive(false);
}

void Character2::ShieldFullBreak() {
    // Unlike ShieldBreak, this starts the cooldown even if no shield was up.
    shieldTimer = 5;
    shieldAction = 0;
    Shield = false;
    if (shieldGuard) shieldGuard->gameObject()->SetActive(false);
}

// ---- Hooks ----

void Character2::booshoot() {
    if (isGrounded) State(CharState::Shoot);
}
void Character2::state() {
    // Unlike booshoot, this hook also needs energy left.
    if (isGrounded && energys > 0) State(CharState::Shoot);
}
void Character2::Bezdnaanim() {
    if (isGrounded && energys > 0) State(CharState::VestrelTalveka2);
}
void Character2::Idle() {
    Shoting = Shoting2 = false;
    State(CharState::Idle);
}
void Character2::CheckGround() {
    if (!isGrounded && !Shield) State(CharState::Jump);
}
void Character2::ReciveEnergy() { Energys(energys - 1); }
void Character2::ReciveEnergy2() { Energys(energys - 5); }

void Character2::ReceiveDamage() {
    Lives(lives - 1);
    if (blinks) blinks->BlinkLikeDamage();
}
void Character2::yron() { ReceiveDamage(); }
void Character2::yron2() {
    // The count is fixed before the loop because each hit lowers lives. Comparing with lives
    // itself would stop after 2 hits from 4.
    for (int i = 0, held = lives; i < held; ++i) ReceiveDamage();
}
void Character2::Death() {
    // This writes the field directly; Dying follows when Update next reaches its lives check.
    lives = 0;
    if (livesBar) livesBar->Refresh();
    if (blinks) blinks->BlinkLikeDamage();
}
void Character2::DeathAnimation() {
    if (GameHelper::activeGameHelper) GameHelper::activeGameHelper->Load();
}
void Character2::charon() { Show(Charer, true); }
void Character2::DeleteObject(GameObject* obj) { Remove(obj); }

// ---- Dying ----

void Character2::Dying() {
    // Update calls this each frame while lives is 0 or less, and only the first call may schedule
    // the load.
    if (Is(CharState::DieChar) || dying_) return;
    dying_ = true;
    // The shield has to go before the pose is set, or ShieldPose would write a shield state over
    // DieChar in the next physics step.
    ShieldBreak();
    Invoke("DeathAnimation", 2);
    State(CharState::DieChar);
    // Freezing in the air would leave the body hanging there, so it first falls until it touches
    // ground.
    if (isGrounded)
        FreezeBody();
    else
        StartCoroutine(FreezeWhenGrounded());
}

Routine Character2::FreezeWhenGrounded() {
    while (!isGrounded) co_await WaitForSeconds(0.01f);
    FreezeBody();
}

void Character2::FreezeBody() {
    if (auto* c = GetComponent<CircleCollider2D>()) c->SetEnabled(false);
    if (auto* c = GetComponent<CapsuleCollider2D>()) c->SetEnabled(false);
    // With its colliders off a dynamic body would drop through the floor, while a static one stays
    // where it is.
    if (rigidbody) rigidbody->SetBodyType(RigidbodyType2D::Static);
}

// ---- Data ----

void Character2::Reflect(Fields<Character2>& f) {
    f.Base<Unit>();
    f("Charer", &Character2::Charer);
    f("bullet2", &Character2::bullet2);
    f("bezdna", &Character2::bezdna);
    f("source", &Character2::source);
    f("energys", &Character2::energys);
    f.State("touchMoving", &Character2::touchMoving);
    f.State("touchSide", &Character2::touchSide);
    f.State("Shoting", &Character2::Shoting);
    f.State("Shoting2", &Character2::Shoting2);
    f.State("Shield", &Character2::Shield);
    f("bezdnaObj", &Character2::bezdnaObj);
    f("knopka", &Character2::knopka);
    f("knopkaGrey", &Character2::knopkaGrey);
    f("knopka2", &Character2::knopka2);
    f("knopka2Grey", &Character2::knopka2Grey);
    f("energysbar", &Character2::energysbar);
    f("coinsText", &Character2::coinsText);
    f("coinsInt", &Character2::coinsInt);
    f("myTimer", &Character2::myTimer);
    f("moveJoystick", &Character2::moveJoystick);
    f.State("n", &Character2::n);
    f("lives", &Character2::lives);
    f("livesBar", &Character2::livesBar);
    f("blinks", &Character2::blinks);
    f("speed", &Character2::speed);
    f("jumpForce", &Character2::jumpForce);
    f.State("isGrounded", &Character2::isGrounded);
    f("bullet", &Character2::bullet);
    f("destr", &Character2::destr);
    f("sprite", &Character2::sprite);
    f.State("reloaded", &Character2::reloaded);
    f.State("bezdnaSpell", &Character2::bezdnaSpell);
    f.State("shieldTimer", &Character2::shieldTimer);
    f.State("shieldInAir", &Character2::shieldInAir);
    f.State("shieldAction", &Character2::shieldAction);
    f("shieldGuard", &Character2::shieldGuard);
    f("shieldButtonUI", &Character2::shieldButtonUI);
    f("shieldTimerUI", &Character2::shieldTimerUI);
    // These strings are the names by which the hooks are reached, including the Invoke in Dying,
    // so renaming one breaks whatever uses the old name.
    f.Method("Shoot", &Character2::Shoot);
    f.Method("Bezdna", &Character2::Bezdna);
    f.Method("RunTouch", &Character2::RunTouch);
    f.Method("RunTouchEnd", &Character2::RunTouchEnd);
    f.Method("booshoot", &Character2::booshoot);
    f.Method("state", &Character2::state);
    f.Method("Bezdnaanim", &Character2::Bezdnaanim);
    f.Method("Idle", &Character2::Idle);
    f.Method("CheckGround", &Character2::CheckGround);
    f.Method("ShieldFullBreak", &Character2::ShieldFullBreak);
    f.Method("ReciveEnergy", &Character2::ReciveEnergy);
    f.Method("ReciveEnergy2", &Character2::ReciveEnergy2);
    f.Method("ReceiveDamage", &Character2::ReceiveDamage);
    f.Method("yron", &Character2::yron);
    f.Method("yron2", &Character2::yron2);
    f.Method("Death", &Character2::Death);
    f.Method("DeathAnimation", &Character2::DeathAnimation);
    f.Method("charon", &Character2::charon);
    f.Method("netpregka", &Character2::netpregka);
}

}  // namespace legacy
REGISTER_COMPONENT_AS(legacy::Character2, "Character2");
