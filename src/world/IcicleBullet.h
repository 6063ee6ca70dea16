#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

class Icicle;

// The launcher's icicle: hurts the hero once a launch; a shot knocks it away spinning.
class IcicleBullet : public Behaviour {
public:
    Ref<Icicle> icicle;
    int damage = 0;
    Ref<Rigidbody2D> rb;
    Ref<SpriteRenderer> sr;
    Template destroyEffect;
    bool canDamage = false;

    static void Reflect(Fields<IcicleBullet>& f);

protected:
    void Awake() override;
    void Update() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnTriggerEnter2D(Collider2D* other) override;

private:
    void Touch(GameObject* other);
};
