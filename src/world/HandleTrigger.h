#pragma once
#include "platform/animation/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Transform.h"
#include "world/DoorSystem.h"

// A lever: the hero's touch pulls it once and its door opens after a delay.
class HandleTrigger : public Behaviour {
public:
    Ref<DoorSystem> targetDoor;
    Ref<Transform> targetForCamera;
    float timeToOpen = 0;
    float speed = 6;
    float pause = 2;
    Ref<GameObject> handlyCamera;  // the fly-by this one made
    bool useHandlyCamera = true;
    bool isTriggered = false;
    Ref<Animator> anim;

    void OpenDoor();

    static void Reflect(Fields<HandleTrigger>& f);

protected:
    void Start() override;
    void OnTriggerEnter2D(Collider2D* other) override;
};
