#pragma once
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"

// A spawn and checkpoint portal: opens as the hero comes near, closes once he passed it and moved on.
class PortalManager : public Behaviour {
public:
    Ref<Animator> sizeAnimator;
    Ref<GameObject> portalSize;
    Ref<GameObject> portalWave;
    Template forceOpenEffect;
    float distanceToEnable = 7;
    float distanceToClose = 4;
    bool isSearched = false;
    bool isTriggered = false;
    bool isClosed = false;
    float forceOpenTimer = 0;
    std::string openSound = "portal_open";
    std::string closeSound = "portal_close";
    Ref<AudioSource> audioSource;
    float portalVolume = 0;
    bool isOpen = false;  // this step's verdict, for the dump

    static PortalManager* ClosestPortal(Vector2 point);
    void ForceOpenNonEffect();
    void ForceOpen();

    static void Reflect(Fields<PortalManager>& f);

protected:
    void FixedUpdate() override;
    void OnTriggerEnter2D(Collider2D* other) override;

private:
    void PlayState(const char* state, const char* idle, const std::string& sound);
};
