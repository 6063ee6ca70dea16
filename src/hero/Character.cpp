#include "hero/Character.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "enemies/Enemy.h"
#include "hero/DeathTrecker.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/Codecs.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "services/common/SmartMath.h"
#include "services/input/UIInputManager.h"
#include "services/online/TrigerCheck.h"
#include "services/persistence/GameHelper.h"
#include "ui/UICoinsCollector.h"
#include "ui/UIEnergyBar.h"
#include "ui/UIGameInventory.h"
#include "ui/UIHealthBar.h"
#include "ui/UIIntro.h"
#include "ui/UIPauseManager.h"
#include "world/UIParallaxManager.h"

namespace hero_detail {
// Enemies hold their actions while the hero is held and until its first frame has ended.
void HoldEnemies(bool hold) { Enemy::pauseAction = hold; }
}  // namespace hero_detail

Character::Character() = default;

void Character::SoundData::Reflect(Fields<SoundData>& f) {
    f("name", &SoundData::name);
    f("clip", &SoundData::clip);
    f("randoms", &SoundData::randoms);
    f("randomID", &SoundData::randomID);
    f("volume", &SoundData::volume);
    f("playAround", &SoundData::playAround);
}

// ---- properties ----

void Character::health(int value) {
    _health = value;
    UIHealthBar::UpdateBar(value);
}

void Character::energy(int value) {
    _energy = value;
    UIEnergyBar::UpdateBar(value);
}

void Character::coins(int value) {
    _coins = value;
    UICoinsCollector::UpdateCounter(value);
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
    hero_detail::HoldEnemies(true);
    transform()->SetAsFirstSibling();
    if (totalUI) totalUI->transform()->SetAsFirstSibling();
    physics = GetComponent<Rigidbody2D>();
    for (auto& spell : spellList)
        if (spell) spell->Initialize(this);
    Vector3 p = transform()->position();
    UIParallaxManager::SetPosition({p.x, p.y});
    startPosition = p;
    UIIntro::PushIntro();
    StartCoroutine(LateAwake());
}

Routine Character::LateAwake() {
    co_await WaitForEndOfFrame();
    hero_detail::HoldEnemies(false);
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

void Character::Update() {
    const float dt = Time::deltaTime();
    const bool paused = UIPauseManager::isPaused();

    // 1. Countdowns that run in every state but the pause.
    if (!paused) {
        phantomJump -= dt;
        jumpPressed -= dt;
        jumpLatent -= dt;
        jumpPush -= dt;
        sliceIce -= dt;
        slowRate -= dt;
        ghostDelay -= dt;
        damageSoundDelay -= dt;
        fullWalkFreezeTime -= dt;
        lastTakeDamage += dt;
        lastGround += dt;
    }

    // 2. A hero standing still on a carrying platform is pressed onto it.
    if (physics) physics->SetGravityScale(transform()->parent() && horizontal == 0 ? 100.f : 3.f);

    // 3. Fade-in after a respawn.
    if (ghostDelay > 0 && sprite) {
        float p = SmartMath::Percent(ghostTime, ghostTime - ghostDelay);
        Color c = sprite->color;
        c.a = std::min(1.f, 0.25f + p * 0.01f);
        sprite->color = c;
    }

    // 4. Health may have been written directly.
    if (_health <= 0 && !isDead) {
        ZeroHealth();
        return;
    }

    // 5.
    UIHealthBar::UpdateBar(_health);
    UIEnergyBar::UpdateBar(_energy);

    // 6. A hidden hero does nothing.
    if (graphics && !graphics->activeInHierarchy()) return;

    // 7.
    if (characterCamera) {
        GameObject* cam = characterCamera->gameObject();
        if (cam->activeSelf() != !tempCamera) cam->SetActive(!tempCamera);
    }

    // 8, 9. Pause window and bag.
    if (UIInputManager::GetKeyDown(KeyCodeID::Menu)) UIPauseManager::ToggleWindow();
    if (UIInputManager::GetKeyDown(KeyCodeID::Baggage) && UIGameInventory::gameInventory) {
        if (UIGameInventory::IsActive())
            UIGameInventory::gameInventory->HideInventory();
        else
            UIGameInventory::gameInventory->ShowInventory();
    }

    // 10.
    if (!DeathTrecker::deathTrecker) DeathTrecker::GetOrCreate();

    // 11.
    if (isDead) {
        StopLikeDead();
        return;
    }

    // 12. Paused or bag open: freeze in place.
    if (paused || UIGameInventory::IsActive()) {
        if (animator) {
            animator->speed = 0;
            animator->Play("Idle", 0, 0);
        }
        if (physics) physics->SetBodyType(RigidbodyType2D::Static);
        return;
    }
    if (animator) animator->speed = animator->IsName("Walk") ? UIInputManager::inputSpeed() : 1.f;
    if (physics && physics->bodyType() != RigidbodyType2D::Dynamic)
        physics->SetBodyType(RigidbodyType2D::Dynamic);

    // 13. Held by a dialog, a cut-scene or a screen.
    if (lockPlayer) {
        if (grounded()) {
            if (physics) physics->SetVelocity({0, 0});
            state(int(CharacterState::Idle));
            PlayUnlessPlaying("Idle");
        } else {
            SetVelocityX(0);
            CheckGround();
        }
        return;
    }

    // 14, 15.
    CheckConditionsToDeathTrecker();
    jumpDelay = grounded() ? 0.f : jumpDelay + dt;

    // 16. Ice keeps the hero sliding after the input stops.
    if (sliceEnabled && sliceIce > 0 && grounded()) {
        float k = speed * dt * 0.5f * sliceIce / sliceMax;
        Vector2 d = transform()->TransformDirection({lastVector.x * k, lastVector.y * k});
        transform()->Translate({d.x, d.y, 0});
    }

    // 17. Effects that only run while the hero is free.
    timeSmooth -= dt;
    silenceTime -= dt;
    if (timeSmooth <= 0) smoothJumps = 0;
    if (immortalTime > 0) immortalTime -= dt;

    // 18. Stunned: no control, the hero keeps the motion it has.
    if (stunTime > 0) {
        state(int(CharacterState::Death));
        stunTime -= dt;
        return;
    }

    // 19. Hurt pose.
    if (damageTime > 0 && !activeSpell) {
        state(int(CharacterState::Damage));
        damageTime -= dt;
        StopLikeDead();
        return;
    }

    // 20. What the running spell forbids.
    bool blockRun = false, blockJump = false, blockSpells = false;
    if (CharSpell* spell = activeSpell.get()) {
        blockRun = spell->GetBlock(1);
        blockJump = spell->GetBlock(2);
        blockSpells = spell->GetBlock(3);
    }

    // 21, 22. Spell keys, in list order; the first spell with something to do decides.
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
            if (!blockSpells) TriggerSpellByID(int(i));
            break;
        }
    }

    // 23. A live stick wins over the run keys.
    float a = UIInputManager::GetHorizontal();
    a = std::fabs(a) < 0.1f ? 0.f : std::clamp(a, -1.f, 1.f);
    touchSide = a;
    horizontal = 0;
    if (UIInputManager::GetKey(KeyCodeID::RunLeft)) horizontal = -1;
    if (UIInputManager::GetKey(KeyCodeID::RunRight)) horizontal = 1;
    if (a != 0) horizontal = a;

    // 24.
    bool ran = false, jumped = false;
    if (horizontal != 0) {
        if (!blockRun) {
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

    // 25.
    if (!blockJump && UIInputManager::GetKeyDown(KeyCodeID::Jump)) {
        Jump();
        jumped = true;
    }

    // 26, 27.
    CheckGround();
    if (!ran && !jumped && !activeSpell && grounded()) state(int(CharacterState::Idle));
}

// ---- death and the last safe point ----

void Character::ZeroHealth() {
    _health = 0;
    UIHealthBar::UpdateBar(0);
    Death();
    isDead = true;
}

void Character::Death() {
    if (isDead) return;
    isDead = true;
    BreakSpells();
    state(int(CharacterState::Death));
}

void Character::CatchCheckPoint(Vector2 checkpoint) { DeathTrecker::GetOrCreate()->checkPoint = checkpoint; }

void Character::CheckConditionsToDeathTrecker() {
    if (isDead) return;
    if (delayTreckerSave > 0) {
        delayTreckerSave -= Time::deltaTime();
        return;
    }
    if (transform()->parent()) return;
    delayTreckerSave = cooldownTreckerSave;
    if (grounded()) {
        Vector3 p = transform()->position();
        DeathTrecker::SetPosition({p.x, p.y});
    }
}

// ---- spells ----

void Character::TriggerSpellByID(int ID) {
    if (ID < 0 || ID >= int(spellList.size()) || !spellList[size_t(ID)]) return;
    if (activeSpell) activeSpell->CheckEvent(3);
    CallBackSpell(spellList[size_t(ID)].get());
}

void Character::CallBackSpell(CharSpell* spell) { activeSpell = spell; }

void Character::ExitSpell(CharSpell* spell) {
    if (spell && activeSpell.get() == spell) activeSpell.Reset();
}

void Character::BreakSpell(CharSpell* spell) {
    if (!spell) return;
    spell->BreakSpell();
    ExitSpell(spell);
}

void Character::BreakSpells() {
    for (auto& spell : spellList)
        if (spell) spell->BreakSpell();
    activeSpell.Reset();
}

// ---- sounds ----

void Character::SetSound(int layer, const std::string& name, bool breakOther, float /*time*/) {
    if (isDead || (layer != 0 && layer != 1)) return;
    AudioSource* source = layer == 0 ? soundLayer.get() : spellLayer.get();
    if (!source) return;
    if (breakOther) source->Stop();
    for (const auto& s : sounds) {
        if (s.name != name) continue;
        std::string clip = s.clip;
        if (!s.randoms.empty()) clip = s.randoms[size_t(Random::Range(0, int(s.randoms.size())))];
        if (!clip.empty()) source->PlayOneShot(clip, s.volume);
    }
}

void Character::BreakSound(int layer) {
    AudioSource* source = layer == 0 ? soundLayer.get() : layer == 1 ? spellLayer.get() : nullptr;
    if (source) source->Stop();
}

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
    f("activeSpell", &Character::activeSpell);
    f("spellList", &Character::spellList);
    f("sprite", &Character::sprite);
    f("blinks", &Character::blinks);
    f("physics", &Character::physics);
    f("animator", &Character::animator);
    f("soundLayer", &Character::soundLayer);
    f("spellLayer", &Character::spellLayer);
    f("jumpTheshold", &Character::jumpTheshold);
    f("jumpLatent", &Character::jumpLatent);
    f("lastCharacterGround", &Character::lastCharacterGround);
    f("isGrounded", &Character::isGrounded);
    f("isColliderGrounded", &Character::isColliderGrounded);
    f("jumpDelay", &Character::jumpDelay);
    f("jumpPush", &Character::jumpPush);
    f("damageTime", &Character::damageTime);
    f("stunTime", &Character::stunTime);
    f("immortalTime", &Character::immortalTime);
    f("timeSmooth", &Character::timeSmooth);
    f("smoothRate", &Character::smoothRate);
    f("smoothJumps", &Character::smoothJumps);
    f("slowRate", &Character::slowRate);
    f("silenceTime", &Character::silenceTime);
    f("isDead", &Character::isDead);
    f("touchMoving", &Character::touchMoving);
    f("touchSide", &Character::touchSide);
    f("horizontal", &Character::horizontal);
    f("lockPlayer", &Character::lockPlayer);
    f("lastPosDebug", &Character::lastPosDebug);
    f("characterCamera", &Character::characterCamera);
    f("tempCamera", &Character::tempCamera);
    f("startPosition", &Character::startPosition);
    f("sliceEnabled", &Character::sliceEnabled);
    f("sliceMax", &Character::sliceMax);
    f("sliceIce", &Character::sliceIce);
    f("lastVector", &Character::lastVector);
    f("ghostTime", &Character::ghostTime);
    f("ghostDelay", &Character::ghostDelay);
    f("cooldownTreckerSave", &Character::cooldownTreckerSave);
    f("delayTreckerSave", &Character::delayTreckerSave);
    f("lastTakeDamage", &Character::lastTakeDamage);
    f("lastGround", &Character::lastGround);
    f("lastVelocityPrePaused", &Character::lastVelocityPrePaused);
    f("fullWalkFreezeTime", &Character::fullWalkFreezeTime);
    f("frameCount", &Character::frameCount);
    f("jumpPressed", &Character::jumpPressed);
    f("phantomJump", &Character::phantomJump);
    f("phantomJumpTime", &Character::phantomJumpTime);
    f("iceJumpChance", &Character::iceJumpChance);
    f("damageSoundDelay", &Character::damageSoundDelay);
    f("lastTakenDamage", &Character::lastTakenDamage);
    f("platformExit", &Character::platformExit);
    f("platformExitTime", &Character::platformExitTime);
    f("enterFalling", &Character::enterFalling);
    f("enterJump", &Character::enterJump);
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
}
REGISTER_COMPONENT(Character);
