/*
 * Drives the hero frame by frame: each pass of RunTo or Fight reads positions, sets the keys for
 * that frame and calls Tick, which steps the game and counts down the jump cooldown. Both leave
 * through Stop, so no key held through `keys` stays pressed after them. WaitFor steps the game
 * directly instead, which keeps a move key held but does not run down timed holds.
 */
#include "Playthrough.h"

#include <cmath>

#include "platform/core/Layers.h"
#include "platform/physics/Physics2D.h"
#include "ui/UILevelEnd.h"

namespace {
// How far the hero looks for a foe when none is named: a few strides.
constexpr float kNoticeRange = 3;
}  // namespace

Vector2 Playthrough::HeroAt() const {
    Character* h = hero();
    if (!h) return {};
    Vector3 p = Hero::Position(h);
    return {p.x, p.y};
}

bool Playthrough::RunTo(float x, double seconds, float within) {
    int frames = int(seconds * 60);
    float lastX = HeroAt().x;
    int stuck = 0;
    for (int i = 0; i < frames; ++i) {
        if (!HeroAlive()) return Stop(false);
        Vector2 at = HeroAt();
        float dx = x - at.x;
        if (std::fabs(dx) <= within) return Stop(true);
        float side = dx > 0 ? 1.f : -1.f;
        keys.Move(side);
        if (EnemyInReach(side)) keys.Strike();
        stuck = std::fabs(at.x - lastX) < 0.01f ? stuck + 1 : 0;
        lastX = at.x;
        // Jumps when 13 frames in a row moved him less than 0.01, or at an edge. The cooldown of
        // 16 + 20 = 36 frames keeps the next jump from starting until 20 frames after the key is
        // let go.
        if (Hero::IsGrounded(hero()) && jumpCooldown_ == 0 && (stuck > 12 || !GroundAhead(at, side))) {
            keys.Jump(jumpFrames);
            jumpCooldown_ = jumpFrames + 20;
            stuck = 0;
        }
        Tick();
    }
    return Stop(false);
}

void Playthrough::Jump(int holdFrames) {
    keys.Jump(holdFrames);
    for (int i = 0; i < holdFrames; ++i) keys.Step();
    game_.Step();
}

void Playthrough::JumpToward(float side, int frames) {
    WaitFor([&] { return hero() && Hero::IsGrounded(hero()); }, 1);
    game_.Step(10);
    keys.Move(side);
    keys.Jump(jumpFrames);
    for (int i = 0; i < jumpFrames; ++i) keys.Step();
    // The jump key's 16 frames are over by now, so the game can be stepped directly while the move
    // key stays down: 16 + 40 = 56 frames by default.
    game_.Step(frames);
    keys.Move(0);
    game_.Step();
}

bool Playthrough::WaitFor(const std::function<bool()>& done, double seconds) {
    return game_.RunUntil(done, int(seconds * 60));
}

bool Playthrough::Fight(const FightStyle& style, double seconds, const std::function<bool()>& done,
                        Enemy* foe) {
    Ref<Enemy> named(foe);
    // Without done the fight lasts until the named foe is dead or its reference is empty. A call
    // without foe therefore needs done, or it is over at once.
    auto over = [&] { return done ? done() : !named || named->isDead; };
    for (int i = 0; i < int(seconds * 60); ++i) {
        if (over()) return Stop(true);
        if (!HeroAlive()) return Stop(false);
        Enemy* target = foe ? named.get() : NearestEnemy(kNoticeRange);
        float dx = target ? target->transform()->position().x - HeroAt().x : 0;
        float side = dx >= 0 ? 1.f : -1.f;
        bool behind = target && style.turn && (side > 0) != Hero::FacedRight(hero());
        bool far = target && style.reach > 0 && std::fabs(dx) > style.reach;
        keys.Move(behind || far ? side : 0);
        // Strikes start 0.6 before he stops closing in: with combo's reach of 0.9 he strikes from
        // 1.5 while still stepping up. With no target he strikes anyway, which is how a vase gets
        // broken.
        bool inReach = !target || style.reach == 0 || std::fabs(dx) < style.reach + 0.6f;
        if (i % style.cadence == 0 && !behind && inReach) keys.Strike();
        Tick();
    }
    return Stop(over());
}

void Playthrough::StrikeToward(float side, int times) {
    if ((side > 0) != Hero::FacedRight(hero())) {
        keys.Face(side);
        game_.Step(2);
    }
    for (int i = 0; i < times; ++i) {
        keys.Strike();
        game_.Step(6);
    }
    game_.Step(30);
}

bool Playthrough::WalkIntoTheExit(double seconds, float side) {
    keys.Move(side);
    bool shown = WaitFor([] { return UILevelEnd::isActive(); }, seconds);
    keys.Move(0);
    return shown;
}

void Playthrough::LeaveByTheStatistics(const std::string& submit) {
    game_.Step(2).Tap(submit).Step(2);   // skip the count-up
    game_.Run(0.7).Tap(submit).Step(2);  // next
}

std::vector<Enemy*> Playthrough::LiveEnemies() const {
    std::vector<Enemy*> live;
    for (Enemy* e : game_.FindAll<Enemy>())
        if (!e->isDead && e->gameObject()->activeInHierarchy()) live.push_back(e);
    return live;
}

Enemy* Playthrough::NearestEnemy(float range, const std::string& name) const {
    Vector2 at = HeroAt();
    Enemy* nearest = nullptr;
    float best = range;
    for (Enemy* e : LiveEnemies()) {
        if (!name.empty() && e->gameObject()->name != name) continue;
        Vector3 p = e->transform()->position();
        float d = std::hypot(p.x - at.x, p.y - at.y);
        if (d <= best) best = d, nearest = e;
    }
    return nearest;
}

int Playthrough::EnemiesNear(float range) const {
    int n = 0;
    Vector2 at = HeroAt();
    for (Enemy* e : LiveEnemies()) {
        Vector3 p = e->transform()->position();
        if (std::hypot(p.x - at.x, p.y - at.y) <= range) ++n;
    }
    return n;
}

bool Playthrough::EnemyInReach(float side) const {
    Vector2 at = HeroAt();
    for (Enemy* e : LiveEnemies()) {
        Vector3 p = e->transform()->position();
        // Distance along side: with side -1 and a foe one unit to the left this is (-1) * -1 = 1.
        // The -0.3 keeps a foe overlapping him in reach.
        float ahead = (p.x - at.x) * side;
        if (ahead > -0.3f && ahead < 1.8f && std::fabs(p.y - at.y) < 1.5f) return true;
    }
    return false;
}

bool Playthrough::GroundAhead(Vector2 at, float side) const {
    // The ray starts 0.3 above him and is 2.5 long, so ground up to 2.2 below counts, and a deeper
    // drop calls for a jump.
    auto hit =
        Physics2D::Raycast({at.x + side * 0.45f, at.y + 0.3f}, {0, -1}, 2.5f, LayerMask::GetMask({"Ground"}));
    return hit.collider != nullptr;
}

void Playthrough::Tick() {
    keys.Step();
    if (jumpCooldown_ > 0) --jumpCooldown_;
}

bool Playthrough::Stop(bool result) {
    keys.ReleaseAll();
    game_.Step();
    return result;
}
