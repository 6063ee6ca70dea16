#pragma once
#include "legacy/Sildraboslivebarr.h"
#include "legacy/Vklyheneebossailive.h"
#include "platform/core/Behaviour.h"
#include "platform/physics/Rigidbody2D.h"
#include "world/scripts/SceneSwitches.h"

namespace legacy {

// Base of the sword legacy boss: four hearts that only the legacy hero's void takes.
class Sildramonster : public Behaviour {
public:
    Ref<destroywall> deststroy;
    Ref<Vklyheneebossailive> vklyhenee;
    Ref<Sildraboslivebarr> liveBarr;
    int lives = 4;  // -1 marks the defeat
    Ref<GameObject> onbos;
    Ref<Rigidbody2D> rigidbody;

    int Lives() const { return lives; }
    void Lives(int value) {
        if (value < 5) lives = value;
    }

    virtual void ReceiveDamage();
    virtual void Die();
    void onboss();

    static void Reflect(Fields<Sildramonster>& f);

    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace legacy
