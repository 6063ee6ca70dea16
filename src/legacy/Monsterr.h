#pragma once
#include "legacy/LiveBarr.h"
#include "legacy/Vklyheneebossailive.h"
#include "platform/core/Behaviour.h"
#include "platform/physics/Rigidbody2D.h"
#include "world/scripts/SceneSwitches.h"

namespace legacy {

// Base of the shooting legacy boss: four hearts, one lost per legacy shot, all at once to the void.
class Monsterr : public Behaviour {
public:
    Ref<destroywall> deststroy;
    Ref<Vklyheneebossailive> vklyhenee;
    Ref<LiveBarr> liveBarr;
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

    static void Reflect(Fields<Monsterr>& f);

    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace legacy
