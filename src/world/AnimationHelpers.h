#pragma once
#include <string>

#include "platform/animation/Animator.h"
#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ReflectDecl.h"

// Level designers' animation helpers: grow on enabling, play "Rise", hold animators for the hero.

class AnimateScale : public Behaviour {
public:
    float step = 0;  // scale units a second
    Vector3 scale;
    Vector3 startScale;
    static void Reflect(Fields<AnimateScale>& f);

protected:
    void OnEnable() override;
    void Update() override;
};

class RiseAnimation : public Behaviour {
public:
    Ref<Animator> anim;
    bool overrideAnim = false;
    std::string animLink;
    static void Reflect(Fields<RiseAnimation>& f);

protected:
    void OnEnable() override;
};

// Plays "Rise" when an event calls OnEnabled; enabling alone does not.
class RiseOnAwake : public Behaviour {
public:
    Ref<Animator> anim;
    void OnEnabled();
    static void Reflect(Fields<RiseOnAwake>& f);
};

// Holds an animator still while the hero is held.
class PauseAnimator : public Behaviour {
public:
    Ref<Animator> anim;
    static void Reflect(Fields<PauseAnimator>& f);

protected:
    void Update() override;
};

// Runs an animator only near the hero.
class CharXAnim : public Behaviour {
public:
    Ref<Animator> anim;
    float DISTANCE = 15;
    static void Reflect(Fields<CharXAnim>& f);

protected:
    void Start() override;
    void FixedUpdate() override;
};
