#pragma once
#include <vector>

#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Transform.h"

class Character;

// A platform travelling back and forth along waypoints, carrying the hero and enemies as its children.
class WalkablePlatform : public Behaviour {
public:
    std::vector<Ref<Transform>> waypoints;
    bool ignoreCharacterInfluence = false;
    float speed = 0.8f;
    bool movingAnimator = false;
    Vector2 movingMagnitude;
    float movingTime = 1;
    float movingDelay = 0;
    bool needCharacter = false;
    bool stop = false;

    int ID = 0;
    Vector2 movement;
    bool characterInit = false;
    Ref<Character> characterEnter;
    float fluxExit = 0;
    float jumpDelay = 0;

    static inline Ref<WalkablePlatform> currentCharacterPlatform;
    static inline bool initedStaticArea = false;

    bool IsMovingUp() const { return movement.y > 0; }
    float velocityUp() const { return movement.y; }
    // Lets the carried hero go, back at its own gravity (it jumped or walked off).
    void Flush();
    // The hero jumped off while the platform rose: hold a moment so it does not catch up with him.
    void FlushJump();
    static void RestartPoints();
    void RestartPoint();

    static void Reflect(Fields<WalkablePlatform>& f);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnCollisionExit2D(const Collision2D& collision) override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerExit2D(Collider2D* other) override;
};
