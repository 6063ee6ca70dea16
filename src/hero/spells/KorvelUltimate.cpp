/*
 * Burns enemies around the hero at intervals for as long as attackDelay lasts. TriggerOn starts
 * that time and lights the first aura, LatePunch adds the second and takes the energy half a
 * second later, and FixedUpdate deals the damage and puts both auras out at the end. There is no
 * triggered flag: a running attackDelay alone blocks a new cast.
 */
#include "hero/spells/KorvelUltimate.h"

#include <vector>

#include "enemies/Enemy.h"
#include "hero/Character.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

void KorvelUltimate::Reflect(Fields<KorvelUltimate>& f) {
    f.Base<CharSpell>();
    f("attackTime", &KorvelUltimate::attackTime);
    f.State("attackDelay", &KorvelUltimate::attackDelay);
    f("damageTime", &KorvelUltimate::damageTime);
    f.State("damageDelay", &KorvelUltimate::damageDelay);
    f("damage", &KorvelUltimate::damage);
    f("radius", &KorvelUltimate::radius);
    f("damageAura", &KorvelUltimate::damageAura);
    f("damageAura2", &KorvelUltimate::damageAura2);
    f("damageEffect", &KorvelUltimate::damageEffect);
    f.Method("LatePunch", &KorvelUltimate::LatePunch);
}
REGISTER_COMPONENT(KorvelUltimate);

void KorvelUltimate::TriggerOn() {
    if (attackDelay > 0 || !owner || owner->energy() < energyUsage) return;
    owner->CallBackSpell(this);
    attackDelay = attackTime;
    if (damageAura) damageAura->SetActive(true);
    Invoke("LatePunch", 0.5f);
}

void KorvelUltimate::LatePunch() {
    // With an attackTime under 0.5 the spell is already over here, and the next FixedUpdate puts
    // this aura out again.
    if (damageAura2) damageAura2->SetActive(true);
    if (owner) owner->CutEnergy(energyUsage);
}

void KorvelUltimate::FixedUpdate() {
    const float dt = Time::deltaTime();
    attackDelay -= dt;
    if (attackDelay < 0) {
        if (damageAura && damageAura->activeSelf()) damageAura->SetActive(false);
        if (damageAura2 && damageAura2->activeSelf()) damageAura2->SetActive(false);
        return;
    }
    damageDelay -= dt;
    if (damageDelay > 0) return;
    // With the defaults of 1 and 0.1 a cast burns about ten times.
    damageDelay = damageTime;
    Vector2 h = HeroPosition();
    Vector2 centre{h.x, h.y + 2.f / 3.f};
    // Gathers the hits of one pass, so the sound starts once however many enemies burn.
    bool hit = false;
    for (const Ref<Enemy>& e : std::vector<Ref<Enemy>>(Enemy::allEnemies)) {
        if (!e || e->isDead) continue;
        Vector3 p = e->transform()->position();
        if (Vector2{p.x - centre.x, p.y - centre.y}.magnitude() > radius) continue;
        e->TakeDamage(damage);
        hit = true;
        if (damageEffect)
            if (GameObject* fx = Instantiate(damageEffect, {p.x, p.y - 0.85f, p.z}))
                fx->transform()->SetLocalScale({h.x - p.x < 0 ? 1.f : -1.f, 1, 1});
    }
    if (hit && owner) owner->SetSound(0, "FireDamage", false, 0);
}
