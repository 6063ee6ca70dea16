#pragma once
// Header only: the support library links the engine alone, and this drives the game's hero.
#include <cmath>
#include <functional>
#include <vector>

#include "TestGame.h"
#include "enemies/Enemy.h"
#include "hero/Character.h"
#include "platform/core/Layers.h"
#include "platform/physics/Physics2D.h"

// Plays a loaded level the way a player would, through the real keys: run, jump, strike.
class Playthrough {
public:
    explicit Playthrough(TestGame& game) : game_(game) {}

    Character* hero() const { return Character::activeCharacter.get(); }
    Vector2 HeroAt() const {
        Character* h = hero();
        if (!h) return {};
        Vector3 p = h->transform()->position();
        return {p.x, p.y};
    }
    bool HeroAlive() const { return hero() && !hero()->isDead; }

    // Runs toward `x` holding the move key: jumps when stopped by something or when the ground ends
    // ahead, strikes enemies in reach. False when the hero did not get there in time, or died.
    bool RunTo(float x, double seconds = 30, float within = 0.3f) {
        int frames = int(seconds * 60);
        float lastX = HeroAt().x;
        int stuck = 0;
        for (int i = 0; i < frames; ++i) {
            if (!HeroAlive()) return Stop(false);
            Vector2 at = HeroAt();
            float dx = x - at.x;
            if (std::fabs(dx) <= within) return Stop(true);
            const char* key = dx > 0 ? "D" : "A";
            const char* other = dx > 0 ? "A" : "D";
            if (held_ != key) {
                game_.Release(other).Press(key);
                held_ = key;
            }
            float side = dx > 0 ? 1.f : -1.f;
            if (EnemyInReach(side)) game_.Tap(strikeKey);
            stuck = std::fabs(at.x - lastX) < 0.01f ? stuck + 1 : 0;
            lastX = at.x;
            bool grounded = hero()->isGrounded;
            if (grounded && jumpCooldown_ == 0 && (stuck > 12 || !GroundAhead(at, side))) {
                game_.Press("Space");
                jumpHeld_ = jumpFrames;
                jumpCooldown_ = jumpFrames + 20;
                stuck = 0;
            }
            Tick();
        }
        return Stop(false);
    }

    // A jump as a player makes it: the key held for `holdFrames` frames (a longer hold jumps higher).
    void Jump(int holdFrames = jumpFrames) { game_.Press("Space").Step(holdFrames).Release("Space").Step(); }

    // Steps frames until `done`; false when it does not happen in time.
    bool WaitFor(const std::function<bool()>& done, double seconds) {
        return game_.RunUntil(done, int(seconds * 60));
    }

    // Strikes until `done`, turning to the nearest live enemy in reach when it stands behind (unless the
    // strikes are meant for what the hero faces).
    bool FightUntil(const std::function<bool()>& done, double seconds, bool turnToEnemies = true) {
        for (int i = 0; i < int(seconds * 60); ++i) {
            if (done()) return Stop(true);
            if (!HeroAlive()) return Stop(false);
            if (i % 6 == 0) {
                float side = turnToEnemies ? NearestEnemySide() : 0;
                if (side != 0 && (side > 0) != hero()->facedRight())
                    game_.Tap(side > 0 ? "D" : "A");
                else
                    game_.Tap(strikeKey);
            }
            Tick();
        }
        return Stop(done());
    }

    // Turns to `side` (+1 right, -1 left) and strikes `times`, as a player breaks a crate or a vase.
    void StrikeToward(float side, int times) {
        if ((side > 0) != hero()->facedRight()) game_.Tap(side > 0 ? "D" : "A").Step(2);
        for (int i = 0; i < times; ++i) game_.Tap(strikeKey).Step(6);
        game_.Step(30);
    }

    // The enemies still in the fight: alive and in the level's running set.
    std::vector<Enemy*> LiveEnemies() const {
        std::vector<Enemy*> live;
        for (Enemy* e : game_.FindAll<Enemy>())
            if (!e->isDead && e->gameObject()->activeInHierarchy()) live.push_back(e);
        return live;
    }

    // Live enemies within `range` of the hero.
    int EnemiesNear(float range) const {
        int n = 0;
        Vector2 at = HeroAt();
        for (Enemy* e : LiveEnemies()) {
            Vector3 p = e->transform()->position();
            if (std::hypot(p.x - at.x, p.y - at.y) <= range) ++n;
        }
        return n;
    }

    const char* strikeKey = "J";
    static constexpr int jumpFrames = 16;

private:
    bool EnemyInReach(float side) const {
        Vector2 at = HeroAt();
        for (Enemy* e : LiveEnemies()) {
            Vector3 p = e->transform()->position();
            float ahead = (p.x - at.x) * side;
            if (ahead > -0.3f && ahead < 1.8f && std::fabs(p.y - at.y) < 1.5f) return true;
        }
        return false;
    }

    // +1 when the nearest live enemy within a few strides stands to the right, -1 to the left, 0 without
    // one (then the strike goes where the hero faces: at a crate or a vase).
    float NearestEnemySide() const {
        Vector2 at = HeroAt();
        float best = 3, side = 0;
        for (Enemy* e : LiveEnemies()) {
            Vector3 p = e->transform()->position();
            float d = std::hypot(p.x - at.x, p.y - at.y);
            if (d < best) {
                best = d;
                side = p.x >= at.x ? 1.f : -1.f;
            }
        }
        return side;
    }

    bool GroundAhead(Vector2 at, float side) const {
        auto hit = Physics2D::Raycast({at.x + side * 0.45f, at.y + 0.3f}, {0, -1}, 2.5f,
                                      LayerMask::GetMask({"Ground"}));
        return hit.collider != nullptr;
    }

    void Tick() {
        game_.Step();
        if (jumpHeld_ > 0 && --jumpHeld_ == 0) game_.Release("Space");
        if (jumpCooldown_ > 0) --jumpCooldown_;
    }

    bool Stop(bool result) {
        if (held_) game_.Release(held_);
        if (jumpHeld_ > 0) game_.Release("Space");
        held_ = nullptr;
        jumpHeld_ = 0;
        game_.Step();
        return result;
    }

    TestGame& game_;
    const char* held_ = nullptr;
    int jumpHeld_ = 0;
    int jumpCooldown_ = 0;
};
