/*
 * Drives a boss's fixed step and carries out the teleports, stage changes and summons asked of it.
 * BossStep lets the derived boss act through UpdateSpell first, and runs the enemy base step only
 * when no animation hold is left in _animTime. SetPoint and SetStage work in two halves: they
 * record the index and start a hold, then Invoke the Late method after the same time to make the
 * change. Those halves share curPoint and curStage, so the latest request decides what a waiting
 * call does.
 */
#include "enemies/bosses/EnemyBoss.h"

#include "enemies/AISummon.h"
#include "hero/ColorBlink.h"
#include "hero/Hero.h"
#include "platform/base/Mathf.h"
#include "platform/base/Random.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

namespace {
constexpr int kBossShotLayer = 0;
constexpr int kBossNonShotLayer = 2;
}  // namespace

void EnemyBoss::FixedUpdate() { BossStep(); }

void EnemyBoss::LeaveRoute() {
    // Set before the loop so the route is detached once, even when no point qualifies.
    routeLeft = true;
    for (EnemyPoint& point : points) {
        Transform* t = point.position.get();
        if (!t || !t->IsChildOf(transform()) || t == transform()) continue;
        // Points grouped under a holder inside the boss move with it: for boss/Route/A and
        // boss/Route/B, Route is moved once, and B is then no longer under the boss and is
        // skipped. Only one level is climbed.
        if (t->parent() && t->parent() != transform() && t->parent()->IsChildOf(transform()))
            t = t->parent();  // a route holder object: leave it whole
        bool known = false;
        for (const Ref<Transform>& l : leftPoints) known = known || l.get() == t;
        if (known) continue;
        t->SetParent(transform()->parent(), true);
        leftPoints.emplace_back(t);
    }
}

void EnemyBoss::OnDestroy() {
    // The detached points are no longer children, so destroying the boss would not take them
    // along.
    for (const Ref<Transform>& t : leftPoints)
        if (t) Destroy(t->gameObject());
}

void EnemyBoss::BossStep() {
    if (!routeLeft) LeaveRoute();
    if (sp) {
        if (takeDamageTick > 0) sp->color = {1, 0, 0, 1};
        // Written after the red, so green wins when he is both hit and stunned.
        if (stunTime > 0) sp->color = {0, 1, 0, 1};
        if (takeDamageTick <= 0 && stunTime <= 0) sp->color = Color::white();
    }
    if (isDead) return;
    _animTime -= Time::deltaTime();
    // Runs ahead of the hold test, so a boss can act during a hold and can start or end one within
    // the same step. It may also kill him, hence the second isDead test.
    UpdateSpell();
    if (isDead) return;
    if (_animTime > 0) {
        State(_anim);
        _setToAnim = true;
        return;
    }
    // Runs once, on the first step after a hold, to leave the held pose before the base step takes
    // over.
    if (_setToAnim) {
        State(isGrounded ? EnemyAnimaStates::Idle : EnemyAnimaStates::Jump);
        SetAnimation(isGrounded ? "Idle" : "Jump");
        _setToAnim = false;
    }
    Enemy::FixedUpdate();
    if (!BreakStage() && freedom && (!isTriggered || isFreezed) && isGrounded) State(EnemyAnimaStates::Idle);
}

// A stun never holds or pushes a boss; it only drops the steps it had pending.
void EnemyBoss::BeforeHit(Hit& hit) {
    if (!hit.Stun()) return;
    // Drops a waiting LateSetPoint or LateSetStage, while curPoint or curStage keeps the index
    // already recorded.
    if (!isDead) CancelInvoke();
    hit.absorbed = true;
}

void EnemyBoss::ShotLayer() { gameObject()->SetLayer(kBossShotLayer); }

void EnemyBoss::NonShotLayer() { gameObject()->SetLayer(kBossNonShotLayer); }

void EnemyBoss::SetPoint(int ID) {
    if (isDead || ID < 0 || ID >= int(points.size())) return;
    curPoint = ID;
    _anim = points[ID].anim;
    _animTime = points[ID].animTime;
    // The jump comes when the hold ends. A second SetPoint during the wait sends both pending
    // calls to the newer point.
    Invoke("LateSetPoint", points[ID].animTime);
}

// Rounding favours the inner points. With three points the draw is 0 to 199: below 50 gives 0, 51
// to 149 gives 1, above 150 gives 2, so each end comes up about half as often as the middle.
int EnemyBoss::RandomPointIndex(int draw) { return Mathf::RoundToInt(float(draw) * 0.01f); }

void EnemyBoss::SetRandomPoint() {
    if (isDead || points.empty()) return;
    int n = int(points.size());
    int draw = n > 1 ? Random::Range(0, 100 * n - 100) : 0;
    SetPoint(RandomPointIndex(draw));
}

void EnemyBoss::LateSetPoint() {
    if (isDead || curPoint < 0 || curPoint >= int(points.size())) return;
    const EnemyPoint& point = points[curPoint];
    // Played twice, once where he leaves and once where he arrives.
    if (point.effect) Instantiate(point.effect, transform()->position());
    if (point.position) transform()->SetPosition(point.position->position());
    if (point.effect) Instantiate(point.effect, transform()->position());
}

void EnemyBoss::SetStage(int ID) {
    if (isDead || ID < 0 || ID >= int(stages.size())) return;
    // Asking for the current stage shows its object at once, with no hold or effect, and leaves
    // anim, sp and blink as they are. curStage starts at 0, so this is also the path of a first
    // SetStage(0).
    if (ID == curStage) {
        for (EnemyStage& s : stages)
            if (s.stage) s.stage->SetActive(false);
        if (stages[curStage].stage) stages[curStage].stage->SetActive(true);
        return;
    }
    _anim = stages[ID].anim;
    curStage = ID;
    _animTime = stages[ID].animTime;
    Invoke("LateSetStage", stages[ID].animTime);
}

void EnemyBoss::LateSetStage() {
    if (isDead || curStage < 0 || curStage >= int(stages.size())) return;
    for (EnemyStage& s : stages)
        if (s.stage) s.stage->SetActive(false);
    const EnemyStage& stage = stages[curStage];
    if (GameObject* look = stage.stage.get()) {
        look->SetActive(true);
        // The base step and the tint in BossStep work through these references, so they must
        // follow the visible look; a component the look lacks keeps its former reference.
        if (Animator* a = look->GetComponent<Animator>()) anim = a;
        if (SpriteRenderer* s = look->GetComponent<SpriteRenderer>()) sp = s;
        if (ColorBlink* b = look->GetComponent<ColorBlink>()) blink = b;
    }
    if (stage.effect) Instantiate(stage.effect, transform()->position());
}

void EnemyBoss::SetFreedom(bool free) {
    if (isDead) return;
    freedom = free;
    if (free) {
        isTriggered = true;
        isFreezed = false;
        // Without an active hero the former target stays.
        if (Character* hero = Hero::Active()) target = Hero::TransformOf(hero);
    } else {
        isTriggered = false;
        isFreezed = true;
    }
}

bool EnemyBoss::CastSpell(int) {
    State(EnemyAnimaStates::Idle);
    return false;
}

void EnemyBoss::SpawnEnemy(int ID) {
    if (isDead || ID < 0 || ID >= int(spawnableEnemies.size())) return;
    const EnemyToSpawn& entry = spawnableEnemies[ID];
    for (int i = 0; i < entry.count; ++i) {
        if (entry.effect) Instantiate(entry.effect, transform()->position());
        // Set inside the loop, so an entry with a count of 0 starts no hold.
        _anim = entry.anim;
        _animTime = entry.animTime;
        GameObject* enemy = entry.enemy ? Instantiate(entry.enemy, transform()->position()) : nullptr;
        // A lifeTime of 0 or less adds no AISummon, so the enemy gets no time limit here.
        if (enemy && entry.lifeTime > 0) {
            AISummon* summon = enemy->AddComponent<AISummon>();
            summon->lifeTime = entry.lifeTime;
            summon->effect = entry.effect;
        }
    }
}

void EnemyToSpawn::Reflect(Fields<EnemyToSpawn>& f) {
    f("title", &EnemyToSpawn::title);
    f("count", &EnemyToSpawn::count);
    f("enemy", &EnemyToSpawn::enemy);
    f("anim", &EnemyToSpawn::anim);
    f("animTime", &EnemyToSpawn::animTime);
    f("lifeTime", &EnemyToSpawn::lifeTime);
    f("effect", &EnemyToSpawn::effect);
}

void EnemyStage::Reflect(Fields<EnemyStage>& f) {
    f("title", &EnemyStage::title);
    f("stage", &EnemyStage::stage);
    f("anim", &EnemyStage::anim);
    f("animTime", &EnemyStage::animTime);
    f("effect", &EnemyStage::effect);
}

void EnemyPoint::Reflect(Fields<EnemyPoint>& f) {
    f("title", &EnemyPoint::title);
    f("position", &EnemyPoint::position);
    f("anim", &EnemyPoint::anim);
    f("animTime", &EnemyPoint::animTime);
    f("effect", &EnemyPoint::effect);
}

void EnemyModel::Reflect(Fields<EnemyModel>& f) {
    f("title", &EnemyModel::title);
    f("model", &EnemyModel::model);
}

void EnemyBoss::Reflect(Fields<EnemyBoss>& f) {
    f.Base<Enemy>();
    f("freedom", &EnemyBoss::freedom);
    f("spawnableEnemies", &EnemyBoss::spawnableEnemies);
    f("curStage", &EnemyBoss::curStage);
    f("stages", &EnemyBoss::stages);
    f("curPoint", &EnemyBoss::curPoint);
    f("points", &EnemyBoss::points);
    f("models", &EnemyBoss::models);
    f("_anim", &EnemyBoss::_anim);
    f("_animTime", &EnemyBoss::_animTime);
    // SetPoint and SetStage pass these two names to Invoke as strings, so a rename must be made in
    // both places.
    f.Method("LateSetPoint", &EnemyBoss::LateSetPoint);
    f.Method("LateSetStage", &EnemyBoss::LateSetStage);
    f.Method("SetPoint", &EnemyBoss::SetPoint);
    f.Method("SetRandomPoint", &EnemyBoss::SetRandomPoint);
    f.Method("SetStage", &EnemyBoss::SetStage);
    f.Method("SetFreedom", &EnemyBoss::SetFreedom);
    f.Method("SpawnEnemy", &EnemyBoss::SpawnEnemy);
}
REGISTER_COMPONENT(EnemyBoss);
