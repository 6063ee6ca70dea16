/*
 * Takes a prop from registration through damage to removal. Start either removes an already found
 * secret or registers the prop with full health. Damage lowers curHealth, refreshes the sprite
 * and, at zero, calls DestroyObject, which the hero's own shots reach directly. DestroyObject
 * disables the prop at once, and LateDestroy finishes after timeToDestroy with the spawned object,
 * the saved secret and the removal.
 */
#include "world/Destructable.h"

#include <algorithm>
#include <cmath>

#include "enemies/AbstractBullet.h"
#include "enemies/Enemy.h"
#include "hero/Hero.h"
#include "level/UILevelInfo.h"
#include "platform/base/Log.h"
#include "platform/base/Mathf.h"
#include "platform/core/Codecs.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/storage/Prefs.h"
#include "services/achievements/AchievementManager.h"
#include "world/RandomLoot.h"

namespace {
// Depth is left out, so props on different z planes count as equally near.
float Distance2D(Vector3 a, Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
}  // namespace

float Destructable::velocity() const {
    // A prop without a body has no speed and so never passes the fall damage threshold.
    if (!rb) return 0;
    Vector2 v = rb->velocity();
    return std::sqrt(v.sqrMagnitude());
}

std::vector<Destructable*> Destructable::GetAtPoint(Vector2 point, float distance) {
    std::vector<Destructable*> found;
    for (const auto& ref : descructables)
        if (Destructable* d = ref.get(); d && Distance2D(d->transform()->position(), point) <= distance)
            found.push_back(d);
    return found;
}

void Destructable::TakeDamageSplash(int damage, Vector2 point, float range) {
    // Range is measured to the prop's position, not to its collider's edge, and the damage does
    // not fade with distance.
    for (Destructable* d : FindObjectsOfType<Destructable>())
        if (Distance2D(d->transform()->position(), point) <= range) d->DamageObject(damage);
}

bool Destructable::StartSecret() {
    // An empty id means the prop is no secret; a stored value above zero means it was found
    // earlier.
    if (secretPreffsID.empty() || Prefs::GetInt(secretPreffsID, 0) <= 0) return false;
    UILevelInfo::AddData(Tally::secrets, 1);
    Destroy(gameObject());
    return true;
}

void Destructable::Start() {
    // Leaving here keeps a found secret out of the registry, so GetAtPoint does not return it.
    if (StartSecret()) return;
    registryMade = true;
    descructables.push_back(this);
    curHealth = health;
    UpdateSprite();
}

void Destructable::UpdateSprite() {
    if (hullStages.size() < 2 || !spriteRenderer) return;
    const int count = int(hullStages.size());
    // Whole division: with more than 100 stages the step is 0 and the sprite stays as it is.
    const int step = 100 / count;
    // A prop authored with no health has no percentage: show it intact rather than divide by zero.
    if (step <= 0 || health == 0) return;
    // Stages run from most damaged to intact. With 4 stages the step is 25; 6 of 10 health is 60
    // percent, 60 / 25 is 2.4, and stage 2 is shown. Full health gives 4, which is clamped to 3.
    float percent = float(curHealth) / (float(health) * 0.01f);
    // The clamp comes before the cast because converting a float outside the int range is
    // undefined.
    int index =
        std::isfinite(percent) ? int(std::clamp(percent / float(step), -1.f, float(count))) : count - 1;
    index = std::clamp(index, 0, count - 1);
    spriteRenderer->sprite = hullStages[size_t(index)];
}

void Destructable::DamageObject(int count, Vector2 /*hitPoint*/) { DamageObject(count); }

void Destructable::DamageObject(int count) {
    // Saturating, so a huge hit on negative health cannot wrap round to a positive value.
    curHealth = Mathf::SaturatingAdd(curHealth, -count);
    if (anim) anim->Play("Damage", 0, 0);
    if (source && !damageClip.empty()) source->PlayOneShot(damageClip);
    UpdateSprite();
    if (debrisEffect) Instantiate(debrisEffect, transform()->position());
    if (curHealth <= 0) DestroyObject();
}

void Destructable::DestroyObject() {
    // Hits can still arrive during the wait before removal; this keeps the loot, the sound and the
    // timer from starting twice.
    if (dead) return;
    dead = true;
    if (col) col->SetEnabled(false);
    if (source && !destroyClip.empty()) source->PlayOneShot(destroyClip);
    Invoke("LateDestroy", timeToDestroy);
    // Loot drops right away, while objToSpawn waits for LateDestroy.
    if (auto* loot = GetComponent<RandomLoot>()) loot->OnDestroyInvoke();
}

void Destructable::LateDestroy() {
    if (objToSpawn) Instantiate(objToSpawn, transform()->position());
    OnPreffs();
    Destroy(gameObject());
}

void Destructable::OnPreffs() {
    if (!secretPreffsID.empty()) {
        UILevelInfo::AddData(Tally::secrets, 1);
        Prefs::SetInt(secretPreffsID, 1);
        // A found secret must survive a crash right after it.
        Prefs::Save();
    }
    // An achievement needs both its name and its condition; with either one empty nothing is
    // reported.
    if (!onDestroyAchievement.empty() && !achievementCondition.empty())
        AchievementManager::SetData(onDestroyAchievement, achievementCondition, 1);
}

void Destructable::FixedUpdate() { fallDamageDelay -= Time::fixedDeltaTime(); }

void Destructable::OnTriggerEnter2D(Collider2D* other) {
    if (!other) return;
    GameObject* o = other->gameObject();
    if (auto* shot = o->GetComponent<AbstractBullet>()) {
        GameObject* owner = shot->GetOwner();
        // The hero's own shot breaks the prop whatever health is left. Shots of other owners, or
        // with no owner, do nothing.
        if (Character* hero = Hero::Active(); owner && hero && owner == Hero::ObjectOf(hero)) DestroyObject();
        return;
    }
    Enemy* enemy = o->GetComponent<Enemy>();
    // Contact with an enemy counts only for a prop moving faster than 4.5, and at most once per
    // fallDamageTime.
    if (!enemy || !canDamageByVelocity || velocity() <= 4.5f || fallDamageDelay > 0) return;
    fallDamageDelay = fallDamageTime;
    Log::Info(std::to_string(velocity()));
    // Half of the starting health, rounded down: a prop with 5 loses 2 each time and breaks at the
    // third such hit.
    DamageObject(health / 2);
    enemy->TakeInstantDamage(velocityDamage);
}

void Destructable::Reflect(Fields<Destructable>& f) {
    f("health", &Destructable::health);
    f.State("curHealth", &Destructable::curHealth);
    f.State("dead", &Destructable::dead);
    f("timeToDestroy", &Destructable::timeToDestroy);
    f("canDamageByVelocity", &Destructable::canDamageByVelocity);
    f("velocityDamage", &Destructable::velocityDamage);
    f("fallDamageTime", &Destructable::fallDamageTime);
    f.State("fallDamageDelay", &Destructable::fallDamageDelay);
    f("anim", &Destructable::anim);
    f("col", &Destructable::col);
    f("objToSpawn", &Destructable::objToSpawn);
    f("rb", &Destructable::rb);
    f("destroyClip", &Destructable::destroyClip).Names("sound");
    f("damageClip", &Destructable::damageClip).Names("sound");
    f("source", &Destructable::source);
    f("spriteRenderer", &Destructable::spriteRenderer);
    f("hullStages", &Destructable::hullStages);
    f("debrisEffect", &Destructable::debrisEffect);
    f("secretPreffsID", &Destructable::secretPreffsID);
    f("onDestroyAchievement", &Destructable::onDestroyAchievement);
    f("achievementCondition", &Destructable::achievementCondition);
    // Bound under the same name that DestroyObject passes to Invoke.
    f.Method("LateDestroy", &Destructable::LateDestroy);
}
REGISTER_COMPONENT(Destructable);
