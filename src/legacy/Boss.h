#pragma once
#include "legacy/Monsterr.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Resources.h"
#include "platform/render/SpriteRenderer.h"

namespace legacy {

// The shooting legacy boss: fires legacy shots on its animation's events and opens the wall when it falls.
class Boss : public Monsterr {
public:
    enum class BossStay { Atakaosnovnayasvestrelom = 0, vzlet = 1 };

    std::string vzlet;  // a sound name
    Ref<AudioSource> source;
    float speed = 2;
    Vector3 direction;
    float rate = 2;
    Color bulletСolor = Color::white();
    Ref<Monsterr> monsterr;
    Template bullet;
    Ref<Animator> animator;
    Ref<SpriteRenderer> sprite;
    Ref<LiveBarr> liveBars;

    void Shoot();
    void Shoot2();
    void Shoting();

    static void Reflect(Fields<Boss>& f);

    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace legacy
