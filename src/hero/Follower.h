#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/ReflectDecl.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"

class Animator;
class Character;
class SpriteRenderer;

// A small flying companion that trails behind the hero and every few seconds dives at the nearest enemy.
class Follower : public Behaviour {
public:
    Ref<Character> owner;
    Template followerPreff;
    Ref<GameObject> follower;
    Ref<SpriteRenderer> spRen;
    Ref<Animator> anim;
    Ref<Transform> right;
    Ref<Transform> left;
    float attackTime = 5;
    float attackDelay = 0;
    float attackRadius = 5;
    Ref<GameObject> target;  // the enemy being attacked
    bool takeDamage = false;

    static void Reflect(Fields<Follower>& f);

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void Attack();
    void SetState(int value);
};
