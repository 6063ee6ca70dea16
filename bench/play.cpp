// The test player on this machine: every boss fight from the arena's checkpoint and every ordinary level
// from its spawn, on easy and on hard, with the level's stored hero, each by keys alone. One line a run;
// names on the command line ("boss_ubrek", "meadow") play those alone.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "TestPlayer.h"

namespace {
const char* Name(CharChoice::Difficult d) { return d == CharChoice::Difficult::HARD ? "hard" : "easy"; }
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> bosses{"boss_ubrek", "boss_sildra", "boss_lomisa"};
    std::vector<std::string> levels{"tutorial", "meadow", "hills", "forest", "caves", "snowfield", "ruins"};
    if (argc > 1) {
        std::vector<std::string> picked(argv + 1, argv + argc);
        std::erase_if(bosses, [&](const std::string& s) {
            return std::find(picked.begin(), picked.end(), s) == picked.end();
        });
        std::erase_if(levels, [&](const std::string& s) {
            return std::find(picked.begin(), picked.end(), s) == picked.end();
        });
    }
    int lost = 0;
    for (auto d : {CharChoice::Difficult::EASY, CharChoice::Difficult::HARD}) {
        for (const std::string& scene : bosses) {
            player::Outcome o = player::FightBoss(scene, d, d == CharChoice::Difficult::HARD ? 300 : 150);
            if (o.won)
                std::printf("boss fight won %s %s: seconds %.1f, hero health left %d\n", scene.c_str(),
                            Name(d), o.seconds, o.heroHealth);
            else
                std::printf("boss fight lost %s %s: %s\n", scene.c_str(), Name(d), o.seen.c_str()), ++lost;
            std::fflush(stdout);
        }
        for (const std::string& scene : levels) {
            player::Outcome o = player::PlayLevel(scene, d);
            if (o.won)
                std::printf("level won %s %s: seconds %.1f\n", scene.c_str(), Name(d), o.seconds);
            else
                std::printf("level lost %s %s: %s\n", scene.c_str(), Name(d), o.seen.c_str()), ++lost;
            std::fflush(stdout);
        }
    }
    return lost ? 1 : 0;
}
