#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"
#include "platform/render/SpriteRenderer.h"

namespace legacy {

// An older void shot: it flies on through what it hurts and only puts out its visible charge.
class bezdna2 : public Behaviour {
public:
    Ref<GameObject> bezdna;
    float shootingRate = 5;
    float shootCooldown = 0;
    Ref<GameObject> parent;
    float speed = 10;
    Vector3 direction;
    Ref<SpriteRenderer> sprite;

    void Parent(GameObject* value) { parent = value; }
    void Direction(Vector3 value) { direction = value; }
    void Сolor(Color value);
    bool CanAttack() const { return shootCooldown <= 1; }

    static void Reflect(Fields<bezdna2>& f);

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace legacy
