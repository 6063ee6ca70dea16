#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"
#include "platform/render/SpriteRenderer.h"

namespace legacy {

// An older shot that flies for five seconds and hurts the first unit it touches that is not its shooter.
class Bluefire : public Behaviour {
public:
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

    static void Reflect(Fields<Bluefire>& f);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D* other) override;

private:
    bool spent_ = false;
};

}  // namespace legacy
