#pragma once
#include "platform/animation/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// An older door hook that turns its picture and plays an opening; it holds no door, so nothing opens.
class dvegeneeimage : public Behaviour {
public:
    float Speed = 0;
    float timeToOpen = 0;
    Ref<Animator> anim;

    void Opendor();

    static void Reflect(Fields<dvegeneeimage>& f);

protected:
    void Update() override;

private:
    void OpenDoor();
    bool warned_ = false;
};
