#include "hero/Character.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "hero/ColorBlink.h"
#include "hero/DeathTrecker.h"
#include "level/LevelHolds.h"
#include "level/LevelLinks.h"
#include "level/LevelSignals.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/Codecs.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "services/achievements/triggers/AchievementTrigger.h"
#include "services/common/SmartMath.h"
#include "services/input/UIInputManager.h"
#include "services/online/TrigerCheck.h"
#include "services/persistence/GameHelper.h"
#include "services/sound/TotalSound.h"
#include "world/UIParallaxManager.h"

Character::Character() = default;

void Character::SoundData::Reflect(Fields<SoundData>& f) {
    f("name", &SoundData::name);
    f("clip", &SoundData::clip).Names("sound");
    f("randoms", &SoundData::randoms);
    f("randomID", &SoundData::randomID);
    f("volume", &SoundData::volume);
    f("playAround", &SoundData::playAround);
}

// ---- properties ----

void Character::health(int value) {
    _health = value;
    LevelSignals::healthShown(value);
}

void Character::energy(int value) {
    _energy = value;
    LevelSignals::energyShown(value);
}

void Character::coins(int value) {
    _coins = value;
    LevelSignals::coinsShown(value);
}

int Character::state() const { return animator ? animator->GetInteger("State") : 0; }

void Character::state(int value) {
    if (animator) animator->SetInteger("State", value);
}

Vector2 Character::velocity() const { return physics ? physics->velocity() : Vector2{}; }

Vector2 Character::cameraPos() const {
    if (tempCamera) {
        Vector3 p = tempCamera->transform()->position();
        return {p.x, p.y};
    }
    if (characterCamera) {
        Vector3 p = characterCamera->transform()->position();
        return {p.x, p.y};
    }
    return {};
}

Vector2 Character::startPos() const {
    if (tempCamera) {
        Vector3 p = tempCamera->transform()->position();
        return {p.x - 90, p.y};
    }
    return {startPosition.x - 90, startPosition.y};
}

// ---- controller ----

void Character::SetState(CharacterState value) {
    if (isDead) return;
    state(int(value));
}

void Character::SetAnimation(const std::string& name) {
    if (isDead || !animator) return;
    animator->Play(name, 0, 0);
}

bool Character::IsAnimation(const std::string& name) const { return animator && animator->IsName(name); }

void Character::PlayUnlessPlaying(const std::string& name) {
    if (animator && !animator->IsName(name)) animator->Play(name, 0, 0);
}

void Character::DeleteObject(GameObject* object) {
    // Projectiles hand over objects that may already be gone.
    if (!object || !object->IsAlive()) return;
    Destroy(object);
}

void Character::RunTouch(int side) {
    touchMoving = true;
    touchSide = side == 1 ? 1.f : -1.f;
}

void Character::RunTouchEnd() { touchMoving = false; }

bool Character::CheckBorders() const {
    float y = transform()->position().y;
    return y < -60 || y > 43;
}

void Character::Awake() {
    _localCharacter = this;
    SmartMath::characterPosition = []() -> std::optional<Vector2> {
        if (!_localCharacter) return std::nullopt;
        Vector3 p = _localCharacter->transform()->position();
        return Vector2{p.x, p.y};
    };
    GameHelper::heroCoins = []() -> std::optional<int> {
        if (!_localCharacter) return std::nullopt;
        return _localCharacter->coins();
    };
    TrigerCheck::carriesHero = [](GameObject* object) {
        return _localCharacter && object && object == _localCharacter->gameObject();
    };
}

void Character::OnDestroy() {
    if (_localCharacter.get() != this) return;
    SmartMath::characterPosition = nullptr;
    GameHelper::heroCoins = nullptr;
    TrigerCheck::carriesHero = nullptr;
}

void Character::Start() {
    gameObject()->SetLayer(Layers::NameToLayer("Character"));
    if (!_localCharacter) _localCharacter = this;
    if (characterUIPreff) totalUI = Instantiate(characterUIPreff, transform());
    LevelLinks::HoldEnemies(true);
    transform()->SetAsFirstSibling();
    if (totalUI) totalUI->transform()->SetAsFirstSibling();
    physics = GetComponent<Rigidbody2D>();
    for (auto& spell : spellList)
        if (spell) spell->Initialize(this);
    Vector3 p = transform()->position();
    UIParallaxManager::SetPosition({p.x, p.y});
    startPosition = p;
    LevelSignals::introPushed();
    StartCoroutine(LateAwake());
}

Routine Character::LateAwake() {
    co_await WaitForEndOfFrame();
    LevelLinks::HoldEnemies(false);
    Vector3 p = transform()->position();
    UIParallaxManager::SetPosition({p.x, p.y});
    startPosition = p;
}

void Character::SetVelocityX(float x) {
    if (!physics) return;
    Vector2 v = physics->velocity();
    physics->SetVelocity({x, v.y});
}

void Character::StopLikeDead() {
    if (!physics) return;
    if (grounded())
        physics->SetVelocity({0, 0});
    else
        SetVelocityX(0);
}

// ---- the per-frame step ----

// The order of the phases is the game's: each one may end the frame for the hero.
void Character::Update() {
    const float dt = Time::deltaTime();
    // The countdowns go by the pause as the frame found it.
    if (!LevelHolds::Paused()) CountDownTimers(dt);
    ApplyGravityScale();
    FadeInAfterRespawn();
    // Health may have been written directly.
    if (_health <= 0 && !isDead) {
        ZeroHealth();
        return;
    }
    // The bars also show values written straight into the fields.
    LevelSignals::healthShown(_health);
    LevelSignals::energyShown(_energy);
    // A hidden hero does nothing.
    if (graphics && !graphics->activeInHierarchy()) return;
    UseSceneCameraWhenSet();
    ReadWindowKeys();
    // Every level keeps a last safe point, made on demand.
    if (!DeathTrecker::deathTrecker) DeathTrecker::GetOrCreate();
    if (isDead) {
        StopLikeDead();
        return;
    }
    // Read again: the Menu key may have just opened or closed the window, and holds in this frame.
    if (FreezeWhilePaused(LevelHolds::Paused()) || HoldWhileLocked()) return;

    CheckConditionsToDeathTrecker();
    jumpDelay = grounded() ? 0.f : jumpDelay + dt;
    DriftOnIce(dt);
    CountDownEffects(dt);
    if (HoldWhileStunned(dt) || HoldWhileHurt()) return;

    SpellBlocks blocks = ReadSpellKeys();
    ReadHorizontal();
    Move(blocks);
}

// Countdowns that run in every state but the pause; not clamped, so "below 0" means long gone.
void Character::CountDownTimers(float dt) {
    phantomJump -= dt;
    jumpPressed -= dt;
    jumpLatent -= dt;
    jumpPush -= dt;
    sliceIce -= dt;
    slowRate -= dt;
    ghostDelay -= dt;
    damageSoundDelay -= dt;
    fullWalkFreezeTime -= dt;
    sinceLastDamage += dt;
    lastGround += dt;
}

// A hero standing still on a carrying platform is pressed onto it, so it does not bounce on a descent;
// anywhere else the hero falls at its own gravity.
void Character::ApplyGravityScale() {
    if (physics) physics->SetGravityScale(transform()->parent() && horizontal == 0 ? 100.f : 3.f);
}

void Character::FadeInAfterRespawn() {
    if (ghostDelay <= 0 || !sprite) return;
    float p = SmartMath::Percent(ghostTime, ghostTime - ghostDelay);
    Color c = sprite->color;
    c.a = std::min(1.f, 0.25f + p * 0.01f);
    sprite->color = c;
}

// A scene camera set for a stretch of the level replaces the hero's own.
void Character::UseSceneCameraWhenSet() {
    if (!characterCamera) return;
    GameObject* cam = characterCamera->gameObject();
    if (cam->activeSelf() != !tempCamera) cam->SetActive(!tempCamera);
}

// The pause window and the bag open from any state the hero is in, even dead.
void Character::ReadWindowKeys() {
    if (UIInputManager::GetKeyDown(KeyCodeID::Menu)) LevelSignals::pauseToggled();
    if (UIInputManager::GetKeyDown(KeyCodeID::Baggage)) LevelSignals::bagToggled();
}

// Paused or bag open: the hero freezes in place, body and animation both.
bool Character::FreezeWhilePaused(bool paused) {
    if (paused || LevelHolds::BagOpen()) {
        if (animator) {
            animator->speed = 0;
            animator->Play("Idle", 0, 0);
        }
        if (physics) physics->SetBodyType(RigidbodyType2D::Static);
        return true;
    }
    if (animator) animator->speed = animator->IsName("Walk") ? UIInputManager::inputSpeed() : 1.f;
    if (physics && physics->bodyType() != RigidbodyType2D::Dynamic)
        physics->SetBodyType(RigidbodyType2D::Dynamic);
    return false;
}

// Held by a dialog, a cut-scene or a screen: stands, or drops straight down.
bool Character::HoldWhileLocked() {
    if (!lockPlayer) return false;
    if (grounded()) {
        if (physics) physics->SetVelocity({0, 0});
        state(int(CharacterState::Idle));
        PlayUnlessPlaying("Idle");
    } else {
        SetVelocityX(0);
        CheckGround();
    }
    return true;
}

// Ice keeps the hero sliding after the input stops.
void Character::DriftOnIce(float dt) {
    if (!(sliceEnabled && sliceIce > 0 && grounded())) return;
    float k = speed * dt * 0.5f * sliceIce / sliceMax;
    Vector2 d = transform()->TransformDirection({lastVector.x * k, lastVector.y * k});
    transform()->Translate({d.x, d.y, 0});
}

// Effects that only run while the hero is free: a pause or a lock keeps them.
void Character::CountDownEffects(float dt) {
    timeSmooth -= dt;
    silenceTime -= dt;
    if (timeSmooth <= 0) smoothJumps = 0;
    if (immortalTime > 0) immortalTime -= dt;
}

// Stunned: no control, the hero keeps the motion it has.
bool Character::HoldWhileStunned(float dt) {
    if (stunTime <= 0) return false;
    state(int(CharacterState::Death));
    stunTime -= dt;
    return true;
}

// The hurt pose stops the hero, unless a spell carries it.
bool Character::HoldWhileHurt() {
    if (damageTime <= 0 || activeSpell) return false;
    state(int(CharacterState::Damage));
    damageTime -= Time::deltaTime();
    StopLikeDead();
    return true;
}

// Spell keys, in list order; the first spell with something to do decides. Returns what the spell
// running now forbids, read before the keys so a spell started this frame blocks from the next.
Character::SpellBlocks Character::ReadSpellKeys() {
    SpellBlocks blocks;
    if (CharSpell* spell = activeSpell.get()) {
        blocks.run = spell->GetBlock(1);
        blocks.jump = spell->GetBlock(2);
        blocks.spells = spell->GetBlock(3);
    }
    for (auto& spell : spellList)
        if (spell) spell->RefreshSpell();
    for (size_t i = 0; i < spellList.size(); ++i) {
        CharSpell* spell = spellList[i].get();
        if (!spell) continue;
        bool held = UIInputManager::GetKey(spell->keyCode);
        bool released = UIInputManager::GetKeyUp(spell->keyCode);
        if (released) {
            ExitSpell(spell);
            break;
        }
        if (held && activeSpell.get() != spell && spell->usable()) {
            if (!blocks.spells) TriggerSpellByID(int(i));
            break;
        }
    }
    return blocks;
}

// A live stick wins over the run keys; of the two keys, right wins.
void Character::ReadHorizontal() {
    float a = UIInputManager::GetHorizontal();
    a = std::fabs(a) < 0.1f ? 0.f : std::clamp(a, -1.f, 1.f);
    touchSide = a;
    horizontal = 0;
    if (UIInputManager::GetKey(KeyCodeID::RunLeft)) horizontal = -1;
    if (UIInputManager::GetKey(KeyCodeID::RunRight)) horizontal = 1;
    if (a != 0) horizontal = a;
}

// Run or stop, jump, then the air states; a hero that did neither on the ground stands idle.
void Character::Move(const SpellBlocks& blocks) {
    bool ran = false, jumped = false;
    if (horizontal != 0) {
        if (!blocks.run) {
            Run();
            ran = true;
        }
    } else {
        bool onGround = grounded();
        if (!activeSpell && onGround) state(int(CharacterState::Idle));
        if (onGround) {
            if (physics) physics->SetVelocity({0, 0});
        } else if (!activeSpell) {
            SetVelocityX(0);
        }
    }

    if (!blocks.jump && UIInputManager::GetKeyDown(KeyCodeID::Jump)) {
        Jump();
        jumped = true;
    }

    CheckGround();
    if (!ran && !jumped && !activeSpell && grounded()) state(int(CharacterState::Idle));
}

// ---- spells ----

void Character::TriggerSpellByID(int ID) {
    if (ID < 0 || ID >= int(spellList.size())) return;
    CharSpell* spell = spellList[size_t(ID)].get();
    if (!spell || activeSpell.get() == spell) return;
    if (activeSpell) activeSpell->CheckEvent(3);
    // A running spell that survives another's start keeps the hero; the newcomer is told to end.
    if (activeSpell) ExitSpell(spell);
    spell->TriggerOn();
}

void Character::CallBackSpell(CharSpell* spell) {
    if (activeSpell) ExitSpell(spell);
    activeSpell = spell;
}

void Character::ExitSpell(CharSpell* spell) {
    if (!spell) return;
    if (activeSpell.get() == spell) {
        spell->TriggerOff();
        activeSpell.Reset();
    } else {
        spell->TriggerOff();
    }
}

void Character::BreakSpell(CharSpell* spell) {
    if (!spell) return;
    if (activeSpell.get() == spell) {
        spell->BreakAll();
        activeSpell.Reset();
    } else {
        spell->BreakAll();
    }
}

void Character::BreakSpells() {
    for (auto& spell : spellList)
        if (spell) spell->BreakAll();
    activeSpell.Reset();
}

// ---- sounds ----

int Character::SoundData::GetRandomID() {
    const int n = int(randoms.size());
    if (n <= 1) return 0;
    if (n == 2) return Random::Range(0, 2);
    // From three variants on, the last one is never drawn and a pick never repeats the previous one.
    int pick = Random::Range(0, n - 1);
    while (pick == randomID) pick = Random::Range(0, n - 1);
    return pick;
}

const std::string& Character::SoundData::GetClip() {
    if (randoms.empty()) return clip;
    randomID = GetRandomID();
    return randoms[size_t(randomID)];
}

Character::SoundData* Character::GetClipByName(const std::string& name) {
    if (sounds.empty()) return nullptr;
    for (auto& s : sounds)
        if (s.name == name) return &s;
    Log::Info("Cant find SoundData ''" + name + "''!");
    return nullptr;
}

void Character::SetSound(int layer, const std::string& name, bool breakOther, float time) {
    if (isDead || (layer != 0 && layer != 1)) return;
    AudioSource* source = layer == 0 ? soundLayer.get() : spellLayer.get();
    if (breakOther && source) source->Stop();
    if (spellLayer) spellLayer->SetTime(time);
    SoundData* entry = GetClipByName(name);
    if (!entry) return;
    const std::string& pick = entry->GetClip();
    if (entry->playAround) {
        TotalSound::PlayAround(entry->name, pick, entry->volume);
        return;
    }
    // The hero's own source plays the main clip, whatever the layer asked and the variant drawn.
    if (soundLayer && !entry->clip.empty()) soundLayer->PlayOneShot(entry->clip, entry->volume);
}

void Character::BreakSound(int layer) {
    AudioSource* source = layer == 0 ? soundLayer.get() : layer == 1 ? spellLayer.get() : nullptr;
    if (source) source->Stop();
}

void Character::LeftStep() { SetSound(0, "LeftStep", false, 0); }

void Character::RightStep() { SetSound(0, "RightStep", false, 0); }

// ---- data ----

void Character::Reflect(Fields<Character>& f) {
    f("characterInfo", &Character::characterInfo);
    f("characterUIPreff", &Character::characterUIPreff);
    f("graphics", &Character::graphics);
    f("_health", &Character::_health);
    f("_energy", &Character::_energy);
    f("_coins", &Character::_coins);
    f("speed", &Character::speed);
    f("jumpForce", &Character::jumpForce);
    f("hillWalk", &Character::hillWalk);
    f("sounds", &Character::sounds);
    f.State("activeSpell", &Character::activeSpell);
    f("spellList", &Character::spellList);
    f("sprite", &Character::sprite);
    f("blinks", &Character::blinks);
    f("physics", &Character::physics);
    f("animator", &Character::animator);
    f("soundLayer", &Character::soundLayer);
    f("spellLayer", &Character::spellLayer);
    f("jumpTheshold", &Character::jumpTheshold);
    f.State("jumpLatent", &Character::jumpLatent);
    f.State("lastCharacterGround", &Character::lastCharacterGround);
    f.State("isGrounded", &Character::isGrounded);
    f.State("isColliderGrounded", &Character::isColliderGrounded);
    f.State("jumpDelay", &Character::jumpDelay);
    f.State("jumpPush", &Character::jumpPush);
    f.State("damageTime", &Character::damageTime);
    f.State("stunTime", &Character::stunTime);
    f.State("immortalTime", &Character::immortalTime);
    f.State("timeSmooth", &Character::timeSmooth);
    f.State("smoothRate", &Character::smoothRate);
    f.State("smoothJumps", &Character::smoothJumps);
    f.State("slowRate", &Character::slowRate);
    f.State("silenceTime", &Character::silenceTime);
    f.State("isDead", &Character::isDead);
    f.State("touchMoving", &Character::touchMoving);
    f.State("touchSide", &Character::touchSide);
    f.State("horizontal", &Character::horizontal);
    f.State("lockPlayer", &Character::lockPlayer);
    f.State("lastPosDebug", &Character::lastPosDebug);
    f("characterCamera", &Character::characterCamera);
    f.State("tempCamera", &Character::tempCamera);
    f.State("startPosition", &Character::startPosition);
    f.State("sliceEnabled", &Character::sliceEnabled);
    f("sliceMax", &Character::sliceMax);
    f.State("sliceIce", &Character::sliceIce);
    f.State("lastVector", &Character::lastVector);
    f("ghostTime", &Character::ghostTime);
    f.State("ghostDelay", &Character::ghostDelay);
    f("cooldownTreckerSave", &Character::cooldownTreckerSave);
    f.State("delayTreckerSave", &Character::delayTreckerSave);
    f.State("lastTakeDamage", &Character::sinceLastDamage);
    f.State("lastGround", &Character::lastGround);
    f.State("lastVelocityPrePaused", &Character::lastVelocityPrePaused);
    f.State("fullWalkFreezeTime", &Character::fullWalkFreezeTime);
    f.State("frameCount", &Character::frameCount);
    f.State("jumpPressed", &Character::jumpPressed);
    f.State("phantomJump", &Character::phantomJump);
    f("phantomJumpTime", &Character::phantomJumpTime);
    f("iceJumpChance", &Character::iceJumpChance);
    f.State("damageSoundDelay", &Character::damageSoundDelay);
    f.State("lastTakenDamage", &Character::lastDamageAmount);
    f.State("platformExit", &Character::platformExit);
    f("platformExitTime", &Character::platformExitTime);
    f("enterFalling", &Character::enterFalling);
    f.State("enterJump", &Character::enterJump);
    f("fallVelocityLimit", &Character::fallVelocityLimit);
    f.Property("State", &Character::GetState, &Character::SetStateValue);
    f.Method("Jump", &Character::Jump);
    f.Method("ToggleLock", &Character::ToggleLock);
    f.Method("ToggleHide", &Character::ToggleHide);
    f.Method("LockPlayer", &Character::LockPlayer);
    f.Method("HidePlayer", &Character::HidePlayer);
    f.Method("Flip", &Character::Flip);
    f.Method("SetAnimation", &Character::SetAnimation);
    f.Method("SetStun", &Character::SetStun);
    f.Method("SetImmortality", &Character::SetImmortality);
    f.Method("SetHealth", &Character::SetHealth);
    f.Method("SetEnergy", &Character::SetEnergy);
    f.Method("AddCoins", &Character::AddCoins);
    f.Method("Restart", &Character::Restart);
    f.Method("SpecialRestart", &Character::SpecialRestart);
    f.Method("LeftStep", &Character::LeftStep);
    f.Method("RightStep", &Character::RightStep);
}
REGISTER_COMPONENT(Character);

namespace {
[[maybe_unused]] const bool heroTestInstalled = [] {
    AchievementTrigger::isHeroObject = [](const GameObject* object) {
        return object->GetComponent<Character>() != nullptr;
    };
    return true;
}();
}  // namespace
