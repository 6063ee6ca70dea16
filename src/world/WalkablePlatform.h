#pragma once
#include <vector>

#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Transform.h"

class Character;

// A platform travelling back and forth along waypoints, carrying the hero as its child.
class WalkablePlatform : public Behaviour {
public:
    std::vector<Ref<Transform>> waypoints;
    float speed = 0.8f;
    bool stop = false;

    int ID = 0;
    Vector2 movement;
    Ref<Character> characterEnter;
    float jumpDelay = 0;

    bool IsMovingUp() const;
    // Lets the carried hero go, back at its own gravity (it jumped or walked off).
    void Flush();
    // The hero jumped off while the platform rose: hold a moment so it does not catch up with him.
    void FlushJump();
    static void RestartPoints();

    static void Reflect(Fields<WalkablePlatform>& f);

protected:
    void Update() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnCollisionExit2D(const Collision2D& collision) override;
};
