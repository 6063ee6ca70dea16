#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/physics/Rigidbody2D.h"

// An enemy's drop: bounces out of the enemy and lets its pick-up go when the hero touches it; a drop that
// falls into a kill zone or water comes back above the hero.
class JumpingItem : public Behaviour {
public:
    Ref<Rigidbody2D> rb;
    int counter = 5;
    float delay = 0.5f;
    float yPulse = 2;
    float xRange = 0.55f;
    float xRandom = 0.3f;
    float multiply = 3;
    bool callForHide = false;

    void Show();
    void Hide();

    static void Reflect(Fields<JumpingItem>& f);

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

private:
    void SetAlpha(float alpha);
};
