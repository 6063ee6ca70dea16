#pragma once
#include <string>

#include "platform/animation/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Transform.h"

// A door: opens on the hero's contact when he carries its key, or when a lever or hook opens it.
class DoorSystem : public Behaviour {
public:
    std::string key_id;
    bool needKey = false;
    Ref<Transform> targetForCamera;
    float speed = 15;
    float pause = 2;
    Ref<GameObject> handlyCamera;  // the fly-by this one made
    bool useHandlyCamera = true;
    bool isFound = false;
    bool isOpen = false;
    Ref<Animator> anim;

    void OpenDoor();

    static void Reflect(Fields<DoorSystem>& f);

protected:
    void Start() override;
    void OnTriggerEnter2D(Collider2D* other) override;
};
