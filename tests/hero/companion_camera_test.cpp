/*
 * Checks the hero's flying companion and the cameras that take over his view. The companion tests
 * pin its anchors, supply the enemies through LevelLinks and record the hits, so search, dive and
 * delay can be followed without real enemies. The camera tests switch temporary cameras by
 * activating their objects and follow a fly-by until it destroys itself, watching the hero's own
 * camera, his lock and the screen fades. The hooks are replaced after the level is built and
 * capture local objects, so those must outlive the steps that call them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "DeathLevel.h"
#include "hero/Character.h"
#include "hero/Follower.h"
#include "hero/HandlyCamera.h"
#include "hero/TempCamera.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

namespace {
// The hero's companion held at an exact spot beside a still hero, with stand-in enemies the test places.
struct CompanionLevel : DeathLevel {
    Follower* follower = nullptr;
    GameObject* anchor = nullptr;
    std::vector<GameObject*> enemies;
    std::vector<std::pair<GameObject*, int>> hits;

    CompanionLevel() {
        follower = hero->GetComponent<Follower>();
        anchor = GameObject::Create("Test Anchor");
        anchor->transform()->SetPosition({2, 10, 0});
        // Both sides share one anchor, so the place it rests at doesn't depend on which way the
        // hero faces.
        follower->left = anchor->transform();
        follower->right = anchor->transform();
        follower->follower->transform()->SetPosition({2, 10, 0});
        LevelLinks::liveEnemies = [this] { return enemies; };
        LevelLinks::damageEnemy = [this](GameObject* enemy, int count) { hits.emplace_back(enemy, count); };
    }
    // The list keeps raw pointers: a test that destroys an enemy must also take it out of enemies
    // before the next step, or the search would get a dead object.
    GameObject* Enemy(float x, float y) {
        GameObject* e = GameObject::Create("Test Enemy");
        e->transform()->SetPosition({x, y, 0});
        enemies.push_back(e);
        return e;
    }
};
}  // namespace

TEST(Companion, SettlesBehindTheHeroAtItsAnchor) {
    DeathLevel level;
    auto* follower = level.hero->GetComponent<Follower>();
    ASSERT_TRUE(follower && follower->follower) << "the hero template brings its companion";
    // The short run turns the hero to the right, and the 6 s after it give the companion time to
    // settle.
    level.game.Hold("D").Run(0.3).Release("D").Run(6);
    ASSERT_TRUE(level.hero->facedRight());
    Vector3 c = follower->follower->transform()->position();
    Vector3 a = follower->left->position();
    EXPECT_LT(std::fabs(c.x - a.x) + std::fabs(c.y - a.y), 0.05f)
        << "facing right it rests at the left anchor";
    EXPECT_LT(c.x, level.x());
}

TEST(Companion, SearchRadiusIsInclusive) {
    struct Case {
        // The companion waits at x = 2, so the enemies stand at 7 and 7.01: exactly on the radius
        // of 5 and just beyond it.
        float dx;
        bool chosen;
    } cases[] = {{5.0f, true}, {5.01f, false}};
    for (const auto& c : cases) {
        CompanionLevel level;
        GameObject* enemy = level.Enemy(2 + c.dx, 10);
        level.game.Step(2);
        EXPECT_EQ(level.follower->target.get() == enemy, c.chosen) << c.dx;
    }
}

TEST(Companion, OneHitADiveAndFiveSecondsBeforeTheNext) {
    CompanionLevel level;
    GameObject* enemy = level.Enemy(5, 10);
    ASSERT_TRUE(level.game.RunUntil([&] { return level.follower->target.get() == enemy; }, 5));
    // The target is dropped once the hit has landed, so an empty target marks the end of the dive.
    ASSERT_TRUE(level.game.RunUntil([&] { return !level.follower->target; }, 600));
    ASSERT_EQ(level.hits.size(), 1u) << "one hit although it stayed close for several steps";
    EXPECT_EQ(level.hits[0].second, 5);
    EXPECT_FLOAT_EQ(level.follower->attackDelay, 5.f);
    // It rests beside the enemy; the next search comes only when the 5 s have run out.
    level.game.Run(4.9);
    EXPECT_FALSE(level.follower->target);
    // 4.9 + 0.2 = 5.1 s, just past the delay, and the same enemy is chosen again.
    level.game.Run(0.2);
    EXPECT_EQ(level.follower->target.get(), enemy);
}

TEST(Companion, ATargetDestroyedMidDiveIsDropped) {
    CompanionLevel level;
    GameObject* enemy = level.Enemy(6, 10);
    level.game.Step(2);
    ASSERT_EQ(level.follower->target.get(), enemy);
    // Two steps are enough to pick the target but not to cover the 4 units to it, so it dies
    // before any hit.
    Destroy(enemy);
    level.enemies.clear();
    level.game.Step(2);
    EXPECT_FALSE(level.follower->target);
    EXPECT_TRUE(level.hits.empty());
}

namespace {
struct FadeLog {
    int shows = 0, hides = 0;
    FadeLog() {
        LevelLinks::showShadow = [this](float) { ++shows; };
        LevelLinks::hideShadow = [this](float, float) { ++hides; };
    }
};
GameObject* MakeTempCamera(const std::string& name) {
    GameObject* go = GameObject::Create(name);
    // Switched off before the components are added, so the view begins when the test activates the
    // object and not while it is being built.
    go->SetActive(false);
    auto* cam = go->AddComponent<Camera>();
    auto* temp = go->AddComponent<TempCamera>();
    temp->tempCamera = cam;
    return go;
}
}  // namespace

TEST(Cameras, TwoTemporaryCamerasInARow) {
    DeathLevel level;
    FadeLog fades;
    GameObject* heroCamera = level.hero->characterCamera->gameObject();
    GameObject* a = MakeTempCamera("Camera A");
    GameObject* b = MakeTempCamera("Camera B");
    a->SetActive(true);
    level.game.Step(1);
    EXPECT_EQ(level.hero->tempCamera.get(), a->GetComponent<Camera>());
    EXPECT_FALSE(heroCamera->activeSelf());
    EXPECT_EQ(fades.shows, 1);
    b->SetActive(true);
    level.game.Step(1);
    EXPECT_FALSE(a->activeSelf()) << "the second deactivates the first";
    EXPECT_EQ(level.hero->tempCamera.get(), b->GetComponent<Camera>()) << "the first's exit leaves it alone";
    // One fade for the first camera's entry, one for the second's entry and one for the first's
    // exit make 3.
    EXPECT_EQ(fades.shows, 3) << "the first's exit still fades";
    EXPECT_FALSE(heroCamera->activeSelf());
    b->SetActive(false);
    level.game.Step(1);
    EXPECT_FALSE(level.hero->tempCamera);
    EXPECT_TRUE(heroCamera->activeSelf());
    // Every fade that was shown has been hidden again, so the screen isn't left dark.
    EXPECT_EQ(fades.hides, fades.shows);
}

TEST(Cameras, FlyByRestsAtTheFarPointAndComesBack) {
    DeathLevel level;
    GameObject* camera = HandlyCamera::CreateHandly({0, 2}, {4, 2}, 10, 2);
    ASSERT_TRUE(camera);
    EXPECT_TRUE(level.hero->lockPlayer);
    // The camera destroys itself at the end; the Ref then turns empty where the raw pointer would
    // dangle. That is why the loop tests it again after the step.
    Ref<GameObject> ref = camera;
    int atFar = 0, frames = 0;
    while (ref && frames < 1200) {
        level.game.Step(1);
        ++frames;
        if (ref && std::fabs(ref->transform()->position().x - 4) < 0.2f) ++atFar;
    }
    EXPECT_FALSE(ref) << "it removes itself on arrival back";
    // Two seconds are 120 steps. The tolerance of 0.15 s, or 9 steps, leaves room for those spent
    // within 0.2 of the point while arriving and leaving.
    EXPECT_NEAR(atFar / 60.0, 2.0, 0.15) << "rests 2 s at the far point";
    EXPECT_FALSE(level.hero->lockPlayer);
}

TEST(Cameras, SkippingAFlyBy) {
    DeathLevel level;
    std::function<void()> skip;
    // Keeps the callback instead of running it, so the test decides when the player skips. Ten
    // steps in, the camera is still on its way to x = 30.
    LevelLinks::skipWith = [&](std::function<void()> callback, bool) { skip = std::move(callback); };
    Ref<GameObject> camera = HandlyCamera::CreateHandly({0, 2}, {30, 2}, 5, 1);
    ASSERT_TRUE(skip);
    level.game.Step(10);
    skip();
    level.game.Step(1);
    EXPECT_FALSE(camera);
    EXPECT_FALSE(level.hero->lockPlayer);
    HandlyCamera::SkipCamera();  // nothing left to skip
    level.game.Step(1);
    EXPECT_FALSE(level.hero->lockPlayer);
}
