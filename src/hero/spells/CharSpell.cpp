/*
 * Holds the casting rules spells share. Initialize ties a spell to its hero, its button and its
 * unlock state, and has to run before the rest is useful, since casting, breaking and refreshing
 * do nothing without an owner. RefreshSpell greys the button by energy and silence, usable reads
 * that back, and TriggerOn pays the cost and tells the hero. The helpers at the end give derived
 * spells positions, aim and a common way to stop.
 */
#include "hero/spells/CharSpell.h"

#include <cmath>

#include "hero/Character.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/storage/Prefs.h"
#include "services/input/UIInputHandle.h"
#include "services/input/UIInputManager.h"

void CharSpell::Reflect(Fields<CharSpell>& f) {
    f("isMagic", &CharSpell::isMagic);
    f.State("owner", &CharSpell::owner);
    f("icon", &CharSpell::icon).Names("sprite");
    f.State("button", &CharSpell::button);
    f("condition", &CharSpell::condition);
    f("energyUsage", &CharSpell::energyUsage);
    f("breakOnRun", &CharSpell::breakOnRun);
    f("breakOnJump", &CharSpell::breakOnJump);
    f("breakOnSpell", &CharSpell::breakOnSpell);
    f("blockRun", &CharSpell::blockRun);
    f("blockJump", &CharSpell::blockJump);
    f("blockSpell", &CharSpell::blockSpell);
    f.State("unlocked", &CharSpell::unlocked);
    f.State("UICooldown", &CharSpell::UICooldown);
    f("keyCode", &CharSpell::keyCode);
    f.State("charButtonHandler", &CharSpell::charButtonHandler);
    f.State("handleButton", &CharSpell::handleButton);
}
// A plain spell, placed as it is, casts by the base rules alone.
REGISTER_COMPONENT(CharSpell);

// A spell without a button counts as usable once unlocked; TriggerOn still checks its energy.
bool CharSpell::usable() const { return unlocked && (!button || button->interactable); }

KeyCodeID CharSpell::Initialize(Character* character) {
    // A level without on-screen buttons still casts from the keys; the spell then has no button to grey.
    if (UIInputManager::InputTrigger* record = UIInputManager::GetInputButton(keyCode)) {
        handleButton = record->handle;
        if (GameObject* go = record->handle ? record->handle->gameObject() : nullptr) {
            charButtonHandler = go->GetComponent<CharButton>();
            button = go->GetComponent<Button>();
            if (charButtonHandler) UICooldown = charButtonHandler->timer;
        }
    }
    // An empty condition means unlocked from the start. Otherwise the stored value must be above
    // 0, and a missing entry reads as 0, so the spell stays locked and its button hidden.
    if (!condition.empty() && Prefs::GetInt(condition, 0) <= 0) {
        if (button) button->gameObject()->SetActive(false);
        unlocked = false;
    } else {
        unlocked = true;
    }
    owner = character;
    return keyCode;
}

void CharSpell::CheckEvent(int eventID) {
    bool breaks =
        (eventID == 1 && breakOnRun) || (eventID == 2 && breakOnJump) || (eventID == 3 && breakOnSpell);
    // The break goes through the owner, which is handed this spell, instead of stopping it here.
    if (breaks && owner) owner->BreakSpell(this);
}

bool CharSpell::GetBlock(int eventID) const {
    switch (eventID) {
        case 1:
            return blockRun;
        case 2:
            return blockJump;
        case 3:
            return blockSpell;
        default:
            return false;
    }
}

void CharSpell::RefreshSpell() {
    if (!button || !owner) return;
    // Silence blocks magic only. With a cost of 2 and energy 1 any spell is blocked, while energy
    // equal to the cost is enough.
    bool blocked = owner->energy() < energyUsage || (owner->isSilent() && isMagic);
    button->interactable = !blocked;
    if (!charButtonHandler) return;
    charButtonHandler->BlockLook(blocked);
    // Switched only on a change, as this may be called repeatedly with the same result.
    if (GameObject* mark = charButtonHandler->buttonBlock.get(); mark && mark->activeSelf() != blocked)
        mark->SetActive(blocked);
}

void CharSpell::TriggerOn() {
    // Energy is checked again here because a cast from the keys may have no button to block it.
    if (!owner || owner->energy() < energyUsage) return;
    owner->CutEnergy(energyUsage);
    owner->CallBackSpell(this);
}

Vector2 CharSpell::HeroPosition() const {
    if (!owner) return {};
    Vector3 p = owner->transform()->position();
    return {p.x, p.y};
}

// Without an owner the facing is right, so the result is never a zero vector.
Vector2 CharSpell::Facing() const { return owner && !owner->facedRight() ? Vector2{-1, 0} : Vector2{1, 0}; }

Vector2 CharSpell::Position2D() const {
    Vector3 p = transform()->position();
    return {p.x, p.y};
}

int CharSpell::HeroEnergy() const { return owner ? owner->energy() : 0; }

void CharSpell::AimUp(Transform* shot, Vector2 dir) const {
    if (!shot) return;
    if (dir.magnitude() <= 1e-5f) dir = Facing();
    // atan2 measures from the right, while the shot points up at angle 0, hence the 90 taken off:
    // (0, 1) gives 0 and (1, 0) gives -90.
    float angle = std::atan2(dir.y, dir.x) * 180.f / 3.14159265f - 90.f;
    shot->SetEulerAngles({0, 0, angle});
}

Vector3 CharSpell::PointOr(Transform* point) const {
    if (point) return point->position();
    return owner ? owner->transform()->position() : transform()->position();
}

bool CharSpell::StopSpell(bool& running, float& timeLeft, bool idleAnimation) {
    // Remembered before the flag is cleared, as it decides whether the hero's pose is this spell's
    // to reset.
    const bool wasRunning = running;
    timeLeft = 0;
    running = false;
    CancelInvoke();
    if (!owner || !wasRunning) return false;
    owner->SetState(Character::CharacterState::Idle);
    if (idleAnimation) owner->SetAnimation("Idle");
    return true;
}
