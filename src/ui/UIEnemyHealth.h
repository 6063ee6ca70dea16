#pragma once
#include "level/EnemyHealthBar.h"
#include "platform/animation/Animator.h"
#include "platform/base/Vector.h"
#include "platform/core/ReflectDecl.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

class Enemy;

// The small bar over a wounded enemy: follows it, eases toward the new length and shifts its colour with
// the health left; parks off screen at death and removes itself once the enemy is gone.
class UIEnemyHealth : public EnemyHealthBar {
public:
    Ref<Animator> damageAnim;
    Ref<Text> damageText;
    Ref<Text> healText;
    Ref<Image> healthBar;
    Color innormal{0.3f, 0.9f, 0.3f, 1};
    Color outnormal{0.9f, 0.2f, 0.1f, 1};
    Ref<Text> healthtext;
    Ref<RectTransform> healthLine;
    Ref<Transform> rect;
    float lineWidth = 100;
    float _targetWidth = 0;
    Ref<Enemy> localEnemy;

    void StartEnemy(Enemy* enemy);
    void AttachTo(Enemy* enemy) override;
    void Health(float healthMax, float healthCur) override;
    void SetPosition(Vector2 position) override;
    void PushDamage(int damage) override;
    void PushHeal(int heal) override;

    static void Reflect(Fields<UIEnemyHealth>& f);

protected:
    void Awake() override;
    void FixedUpdate() override;
};
