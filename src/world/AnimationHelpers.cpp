/*
 * Small independent components that scale an object or control an animator. Some act once on
 * enabling or on an event, the others check their condition again each frame or physics step.
 */
#include "world/AnimationHelpers.h"

#include "hero/Character.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "world/scripts/Links.h"

// Resets the size at every enabling, so the growth plays again from the start.
void AnimateScale::OnEnable() { transform()->SetLocalScale(startScale); }
void AnimateScale::Update() {
    // Grows only; the last frame may overshoot.
    Vector3 world = transform()->lossyScale(), local = transform()->localScale();
    // The limit is tested against world scale but the growth is added to local scale. Under a
    // parent scaled by 2, a limit of 1 is reached at local 0.5. Each axis stops on its own.
    float grow = step * Time::deltaTime();
    if (world.x < scale.x) local.x += grow;
    if (world.y < scale.y) local.y += grow;
    if (world.z < scale.z) local.z += grow;
    transform()->SetLocalScale(local);
}
void AnimateScale::Reflect(Fields<AnimateScale>& f) {
    f("step", &AnimateScale::step);
    f("scale", &AnimateScale::scale);
    f("startScale", &AnimateScale::startScale);
}
REGISTER_COMPONENT(AnimateScale);

void RiseAnimation::OnEnable() {
    // An assigned animator takes precedence over one on the same object.
    Animator* a = anim ? anim.get() : GetComponent<Animator>();
    if (a) a->Play(overrideAnim ? animLink : "Rise", 0, 0);
}
void RiseAnimation::Reflect(Fields<RiseAnimation>& f) {
    f("anim", &RiseAnimation::anim);
    f("overrideAnim", &RiseAnimation::overrideAnim);
    f("animLink", &RiseAnimation::animLink);
}
REGISTER_COMPONENT(RiseAnimation);

void RiseOnAwake::OnEnabled() {  // NOLINT(bugprone-virtual-near-miss): called by name from events
    if (anim) anim->Play("Rise", 0, 0);
}
void RiseOnAwake::Reflect(Fields<RiseOnAwake>& f) {
    f("anim", &RiseOnAwake::anim);
    f.Method("OnEnabled", &RiseOnAwake::OnEnabled);
}
REGISTER_COMPONENT(RiseOnAwake);

void PauseAnimator::Update() {
    Character* hero = links::Hero();
    if (!hero || !anim) return;
    // Speed 0 freezes the pose without disabling the animator. Release sets 1, replacing any other
    // speed it had.
    anim->speed = hero->lockPlayer ? 0.f : 1.f;
}
void PauseAnimator::Reflect(Fields<PauseAnimator>& f) { f("anim", &PauseAnimator::anim); }
REGISTER_COMPONENT(PauseAnimator);

void CharXAnim::Start() {
    if (!anim) anim = GetComponent<Animator>();
}
void CharXAnim::FixedUpdate() {
    if (!links::Hero() || !anim) return;
    // With DISTANCE at 15, a hero 14.9 away keeps the animator running and one at 15 stops it.
    bool near = links::DistanceToHero(*this) < DISTANCE;  // equality counts as far
    anim->SetEnabled(near);
    anim->speed = near ? 1.f : 0.f;
}
void CharXAnim::Reflect(Fields<CharXAnim>& f) {
    f("anim", &CharXAnim::anim);
    f("DISTANCE", &CharXAnim::DISTANCE);
}
REGISTER_COMPONENT(CharXAnim);
