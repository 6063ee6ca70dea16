#pragma once
// Close combat as a player fights it in the level playthroughs: step up to the enemy, face it, strike in
// time.
#include <cmath>

#include "Playthrough.h"
#include "enemies/Enemy.h"
#include "hero/Character.h"
#include "ui/UILevelEnd.h"

// The live enemy of that name nearest to the hero, or none.
inline Enemy* NearestEnemy(TestGame&, Playthrough& play, const std::string& name) {
    Enemy* best = nullptr;
    float bestDistance = 1e9f;
    for (Enemy* e : play.LiveEnemies()) {
        if (e->gameObject()->name != name) continue;
        float d = std::fabs(e->transform()->position().x - play.HeroAt().x);
        if (d < bestDistance) best = e, bestDistance = d;
    }
    return best;
}

// Fights `target` until it falls; false when the hero dies or the time runs out. Strikes every
// `strikeFrames` frames, which lets a combo's steps land instead of cutting them short.
inline bool Engage(TestGame& game, Playthrough& play, Enemy* target, double seconds, int strikeFrames = 20,
                   float reach = 0.9f) {
    Ref<Enemy> enemy(target);
    const char* held = nullptr;
    auto hold = [&](const char* key) {
        if (held == key) return;
        if (held) game.Release(held);
        if (key) game.Press(key);
        held = key;
    };
    bool won = false;
    for (int i = 0; i < int(seconds * 60); ++i) {
        if (!enemy || enemy->isDead) {
            won = true;
            break;
        }
        if (!play.HeroAlive()) break;
        float dx = enemy->transform()->position().x - play.HeroAt().x;
        bool facing = (dx >= 0) == play.hero()->facedRight();
        if (std::fabs(dx) > reach || !facing)
            hold(dx >= 0 ? "D" : "A");
        else
            hold(nullptr);
        if (i % strikeFrames == 0 && std::fabs(dx) < reach + 0.6f) game.Tap(play.strikeKey);
        game.Step();
    }
    hold(nullptr);
    game.Step();
    return won;
}

// Holds the move key toward the exit until its statistics screen is up, then steps through the screen
// with the Return key (skip the count-up, then Next) until the next scene is loading.
inline bool FinishLevel(TestGame& game, Playthrough& play, const char* key = "D") {
    game.Press(key);
    bool shown = play.WaitFor([] { return UILevelEnd::isActive(); }, 10);
    game.Release(key);
    if (!shown) return false;
    int frame = 0;
    return game.RunUntil(
        [&] {
            if (++frame % 30 == 0) game.Tap("Return");
            return !Character::activeCharacter;
        },
        60 * 20);
}
