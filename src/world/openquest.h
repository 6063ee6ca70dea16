#pragma once
#include "platform/animation/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// An older door hook: plays its opening and marks itself open; it holds no door, so nothing opens.
class openquest : public Behaviour {
public:
    float timeToOpen = 0;
    Ref<Animator> anim;
    bool isOpen = false;

    void Opendor();

    static void Reflect(Fields<openquest>& f);

protected:
    void Start() override;

private:
    void OpenDoor();
    bool warned_ = false;
};
