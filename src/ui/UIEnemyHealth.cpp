/*
 * Drives the health bar of one enemy. Health turns the enemy's values into a target width and a
 * number, and FixedUpdate eases the line toward that width and picks the colour, while PushDamage
 * and PushHeal set and play the rising numbers. An enemy must be attached before the first
 * FixedUpdate, because a bar without one destroys itself there.
 */
#include "ui/UIEnemyHealth.h"

#include <algorithm>
#include <sstream>

#include "enemies/Enemy.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"

void UIEnemyHealth::Awake() {
    if (!rect) rect = transform();
    _targetWidth = lineWidth;
    if (healthLine) healthLine->sizeDelta.x = lineWidth;
}

void UIEnemyHealth::AttachTo(Enemy* enemy) { localEnemy = enemy; }

void UIEnemyHealth::StartEnemy(Enemy* enemy) { localEnemy = enemy; }

void UIEnemyHealth::Health(float healthMax, float healthCur) {
    healthCur = std::max(healthCur, 0.f);
    // A maximum of zero counts as full. With 30 of 120, p is 25, so a lineWidth of 200 gives a
    // target of 50.
    float p = healthMax == 0 ? 100.f : healthCur / (healthMax * 0.01f);
    _targetWidth = lineWidth * 0.01f * p;
    if (healthtext) {
        std::ostringstream s;
        s << healthCur;
        healthtext->text = s.str();
    }
}

void UIEnemyHealth::SetPosition(Vector2 position) {
    if (rect) rect->SetPosition({position.x, position.y, 0});
}

void UIEnemyHealth::PushDamage(int damage) {
    if (damageText) damageText->text = "-" + std::to_string(damage);
    if (damageAnim) damageAnim->Play("RiseRed", 0, 0);
}

void UIEnemyHealth::PushHeal(int heal) {
    if (healText) healText->text = "+" + std::to_string(heal);
    if (damageAnim) damageAnim->Play("RiseGreen", 0, 0);
}

void UIEnemyHealth::FixedUpdate() {
    Enemy* enemy = localEnemy.get();
    if (enemy && enemy->CurHealth() <= 0 && rect) rect->SetPosition({999999, 999999, 0});
    Transform* parent = enemy ? enemy->transform()->parent() : nullptr;
    // The bar also goes when the enemy still exists but its parent is inactive in the scene.
    if (!enemy || (parent && !parent->gameObject()->activeInHierarchy())) {
        Destroy(gameObject());
        // Disabling the component keeps further steps from running on a bar already given up for
        // destruction.
        SetEnabled(false);
        return;
    }
    if (healthLine) {
        float w = healthLine->sizeDelta.x;
        // Each step closes a quarter of the gap: from 100 toward 20 the width goes to 80, 65, then
        // 53.75.
        w = w + (_targetWidth - w) * 0.25f;
        healthLine->sizeDelta.x = w;
    }
    // The colour follows the target, not the eased width, so it changes ahead of the line. At t =
    // 1 it is innormal, at 0 outnormal.
    float t = lineWidth == 0 ? 1.f : _targetWidth / (lineWidth * 0.01f) * 0.01f;
    t = std::clamp(t, 0.f, 1.f);
    if (healthBar)
        healthBar->color = {
            outnormal.r + (innormal.r - outnormal.r) * t, outnormal.g + (innormal.g - outnormal.g) * t,
            outnormal.b + (innormal.b - outnormal.b) * t, outnormal.a + (innormal.a - outnormal.a) * t};
}

void UIEnemyHealth::Reflect(Fields<UIEnemyHealth>& f) {
    f("damageAnim", &UIEnemyHealth::damageAnim);
    f("damageText", &UIEnemyHealth::damageText);
    f("healText", &UIEnemyHealth::healText);
    f("healthBar", &UIEnemyHealth::healthBar);
    f("innormal", &UIEnemyHealth::innormal);
    f("outnormal", &UIEnemyHealth::outnormal);
    f("healthtext", &UIEnemyHealth::healthtext);
    f("healthLine", &UIEnemyHealth::healthLine);
    f("rect", &UIEnemyHealth::rect);
    f("lineWidth", &UIEnemyHealth::lineWidth);
    f("_targetWidth", &UIEnemyHealth::_targetWidth);
    f("localEnemy", &UIEnemyHealth::localEnemy);
}
REGISTER_COMPONENT(UIEnemyHealth);
