/*
 * Declares a shooting boss on top of Sildramonster, which supplies the lives, the bar and the void
 * contact; this class adds the first hiding, shots to both sides and the ending.
 */
#pragma once
#include "legacy/Sildramonster.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Resources.h"
#include "platform/render/SpriteRenderer.h"

namespace legacy {

// The sword legacy boss: hidden until the scene shows it, felled by five voids, replaced by its death
// animation.
class Sildraboss : public Sildramonster {
public:
    // State passes these numbers to the animator, so they have to agree with its conditions.
    enum class SildraStay { NewAnimation = 0, Smenavestrela = 1 };

    // Empty until the boss's first Start; a later boss replaces it.
    static inline Ref<Sildraboss> bossSildra;

    Ref<GameObject> AnimDie;
    Ref<GameObject> On;
    std::string vzlet;
    Ref<AudioSource> source;
    float speed = 2;
    Vector3 direction;
    float rate = 2;
    Color bulletСolor = Color::white();
    Ref<Sildramonster> monsterr;
    Template bullet;
    Ref<Animator> animator;
    Ref<SpriteRenderer> sprite;
    // Awake does not fill this one; hits refresh the inherited liveBarr.
    Ref<Sildraboslivebarr> liveBars;
    // A boss that reaches Start with this false stays visible.
    bool firstHide = true;

    void State(int value) {
        if (animator) animator->SetInteger("State", value);
    }

    void Shoot();
    void Shoot2();
    void Shoting();
    void vestranim();

    static void Reflect(Fields<Sildraboss>& f);

    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace legacy
