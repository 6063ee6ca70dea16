/*
 * Opens, closes and sounds a portal according to the hero's distance. FixedUpdate derives isOpen
 * from the distance, the latches isSearched, isTriggered and isClosed, and the forced-open timer,
 * then drives animation and volume from it. The latches are set here and not cleared, so a portal
 * normally opens once and closes once. ForceOpen and ForceOpenNonEffect start the timer, which
 * holds a closed portal open for a while.
 */
#include "world/PortalManager.h"

#include <algorithm>
#include <cmath>

#include "hero/Hero.h"
#include "platform/core/Codecs.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "services/sound/TotalSound.h"

// Compares straight-line distances in x and y. The result is null when there is no portal to find,
// and on a tie the one found first wins.
PortalManager* PortalManager::ClosestPortal(Vector2 point) {
    PortalManager* best = nullptr;
    double bestDistance = 2147483648.0;
    for (PortalManager* p : FindObjectsOfType<PortalManager>()) {
        Vector3 q = p->transform()->position();
        double d = std::hypot(double(q.x - point.x), double(q.y - point.y));
        if (d < bestDistance) {
            bestDistance = d;
            best = p;
        }
    }
    return best;
}

// Jumps straight to the idle pose, so no opening animation or sound plays. Unlike ForceOpen, it
// leaves the volume to fade in through FixedUpdate.
void PortalManager::ForceOpenNonEffect() {
    if (!Hero::Active()) return;
    forceOpenTimer = 2;
    if (sizeAnimator) sizeAnimator->Play("IdleOpen", 0, 0);
}

void PortalManager::ForceOpen() {
    Character* hero = Hero::Active();
    if (!hero) return;
    forceOpenTimer = 2;
    portalVolume = 1;
    if (sizeAnimator) sizeAnimator->Play("IdleOpen", 0, 0);
    if (forceOpenEffect) {
        Vector3 p = Hero::TransformOf(hero)->position();
        Instantiate(forceOpenEffect, {p.x, p.y + 1, p.z}, {}, Hero::TransformOf(hero));
    }
}

void PortalManager::PlayState(const char* state, const char* idle, const std::string& sound) {
    // Asked on each fixed step, so it must do nothing once the state or its idle follow-up is
    // showing; otherwise the animation and sound would restart constantly. Without an animator the
    // sound is skipped too.
    if (!sizeAnimator || sizeAnimator->IsName(state) || sizeAnimator->IsName(idle)) return;
    sizeAnimator->Play(state);
    if (audioSource && !sound.empty()) audioSource->PlayOneShot(sound);
}

void PortalManager::FixedUpdate() {
    Character* hero = Hero::Active();
    if (!hero) return;
    const float step = Time::fixedDeltaTime();
    Vector3 a = Hero::TransformOf(hero)->position(), b = transform()->position();
    float d = std::hypot(a.x - b.x, a.y - b.y);
    forceOpenTimer -= step;
    // Needs the touch first: a hero who only walks by does not close the portal.
    if (d > distanceToClose && isTriggered) isClosed = true;
    // Once found, the portal stays open at any distance until isClosed is set, and a running timer
    // overrides isClosed. The timer alone does not open a portal that is neither near nor already
    // found.
    isOpen = (d <= distanceToEnable || isSearched) && (forceOpenTimer > 0 || !isClosed);
    if (isOpen) {
        isSearched = true;
        // A full fade takes 1 / 0.75, about 1.33 seconds, in either direction.
        portalVolume = std::clamp(portalVolume + 0.75f * step, 0.f, 1.f);
        PlayState("Open", "IdleOpen", openSound);
    } else {
        portalVolume = std::clamp(portalVolume - 0.75f * step, 0.f, 1.f);
        PlayState("Close", "IdleClose", closeSound);
    }
    if (audioSource) {
        // Falls off linearly to silence at 20 units: a distance of 5 gives 0.75. A locked hero
        // hears nothing.
        float f = d <= 20 && !Hero::IsLocked(hero) ? (20 - d) / 20 : 0;
        float effects = TotalSound::sound ? TotalSound::sound->_volumeEffects() : 1.f;
        audioSource->volume = portalVolume * f * effects;
    }
}

void PortalManager::OnTriggerEnter2D(Collider2D* other) {
    Character* hero = Hero::Active();
    if (other && hero && other->gameObject() == Hero::ObjectOf(hero)) isTriggered = true;
}

void PortalManager::Reflect(Fields<PortalManager>& f) {
    f("sizeAnimator", &PortalManager::sizeAnimator);
    f("portalSize", &PortalManager::portalSize);
    f("portalWave", &PortalManager::portalWave);
    f("forceOpenEffect", &PortalManager::forceOpenEffect);
    f("distanceToEnable", &PortalManager::distanceToEnable);
    f("distanceToClose", &PortalManager::distanceToClose);
    f.State("isSearched", &PortalManager::isSearched);
    f.State("isTriggered", &PortalManager::isTriggered);
    f.State("isClosed", &PortalManager::isClosed);
    f.State("forceOpenTimer", &PortalManager::forceOpenTimer);
    f("openSound", &PortalManager::openSound).Names("sound");
    f("closeSound", &PortalManager::closeSound).Names("sound");
    f("audioSource", &PortalManager::audioSource);
    f.State("portalVolume", &PortalManager::portalVolume);
    f.State("isOpen", &PortalManager::isOpen);
    f.Method("ForceOpen", &PortalManager::ForceOpen);
    f.Method("ForceOpenNonEffect", &PortalManager::ForceOpenNonEffect);
}
REGISTER_COMPONENT(PortalManager);
