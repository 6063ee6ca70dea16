/*
 * Plays a level or a boss fight through the hero's keys and reports how it ended. An ordinary
 * level is handed to its road in one call, while a boss fight runs frame by frame: the scene is
 * read into a view, the tactic sets keys from it, and one step plays them. The last view is kept
 * so that a lost fight can say what was seen. A fallen boss is not yet a win: the room must end,
 * the door open and the statistics come up with the hero alive.
 */
#include "TestPlayer.h"

#include <cmath>
#include <cstdio>

#include "Levels.h"
#include "Routes.h"
#include "Tactics.h"
#include "enemies/AbstractBullet.h"
#include "enemies/bosses/BossRoom.h"
#include "enemies/bosses/EnemyBoss.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/SceneLoader.h"
#include "services/loading/LoadingSceneManager.h"
#include "ui/UILevelEnd.h"
#include "world/DoorSystem.h"

namespace player {
namespace {
// What the stun shows on screen (the boss down, not moving); the dump reads it from the same field.
bool Stunned(const Enemy* boss) {
    // The field is looked up by name in the type registry, so a boss without `stunTime` simply
    // reads as not stunned.
    const Component* c = boss;
    const TypeInfo* t = TypeRegistry::Get().Find(*c);
    const auto* field = t ? t->FindField("stunTime") : nullptr;
    return field && field->write(static_cast<const void*>(c)).get<float>() > 0;
}

float XOf(TestGame& game, const std::string& name, float otherwise) {
    GameObject* o = game.Object(name);
    return o ? o->transform()->position().x : otherwise;
}

View Look(TestGame& game, Playthrough& play, EnemyBoss* boss, double seconds, float left, float right) {
    View v;
    v.seconds = seconds;
    v.hero = play.HeroAt();
    Character* hero = play.hero();
    v.health = Hero::Health(hero);
    v.energy = Hero::Energy(hero);
    v.grounded = Hero::IsGrounded(hero);
    v.facingRight = Hero::FacedRight(hero);
    Vector3 b = boss->transform()->position();
    v.boss = {b.x, b.y};
    v.bossHealth = boss->CurHealth();
    v.bossMaxHealth = boss->MaxHealth();
    // Doubling the health avoids rounding a halved maximum: of 101, 51 is still stage 1 and 50 is
    // stage 2.
    v.stage = boss->CurHealth() * 2 > boss->MaxHealth() ? 1 : 2;
    v.bossStunned = Stunned(boss);
    for (AbstractBullet* shot : game.FindAll<AbstractBullet>()) {
        // Inactive bullets and those without NPC priority stay out, so a tactic does not dodge
        // them.
        if (!shot->gameObject()->activeInHierarchy() || shot->Priority() != BulletPriority::NPC) continue;
        Vector3 p = shot->transform()->position();
        v.shots.push_back({p.x, p.y});
    }
    v.game = &game;
    v.body = boss;
    v.arenaLeft = left;
    v.arenaRight = right;
    return v;
}

std::string Saw(const View& v) {
    char line[200];
    std::snprintf(
        line, sizeof line,
        "at %.0f s: hero x %.1f y %.1f health %d energy %d; boss x %.1f y %.1f health %d/%d stage %d%s",
        v.seconds, v.hero.x, v.hero.y, v.health, v.energy, v.boss.x, v.boss.y, v.bossHealth, v.bossMaxHealth,
        v.stage, v.bossStunned ? " stunned" : "");
    return line;
}
}  // namespace

Tactic TacticFor(const std::string& boss) {
    if (boss == "Ubrek") return tactics::Ubrek();
    if (boss == "Sildra") return tactics::Sildra();
    if (boss == "Lomisa") return tactics::Lomisa();
    return PlainTactic();
}

Tactic PlainTactic() {
    return [frame = 0](const View& v, Playthrough& play) mutable {
        tactics::CloseInAndStrike(v, play, 1.2f, frame++);
    };
}

Outcome PlayLevel(const std::string& scene, CharChoice::Difficult difficulty, double limit) {
    // This flag is static and outlives a game, so it is cleared before the new one is built.
    LoadingSceneManager::loadingInProgress = false;
    TestGame game;
    levels::Start(game, scene, difficulty);
    game.Run(0.5);
    Playthrough play{game};
    Outcome out;
    if (!play.hero()) return {false, 0, 0, "no hero in " + scene};
    float start = Time::time();
    bool walked = routes::Walk(scene, game, play);
    out.seconds = Time::time() - start;
    out.heroHealth = Hero::Health(play.hero());
    // The limit is judged only once the road has returned and does not cut it short: 410 s against
    // 400 is a loss even with the statistics up.
    out.won = walked && UILevelEnd::isActive() && out.seconds <= limit;
    if (!out.won) {
        char line[160];
        std::snprintf(line, sizeof line, "stopped after %.0f s at x %.1f, health %d%s", out.seconds,
                      play.HeroAt().x, out.heroHealth, UILevelEnd::isActive() ? " (statistics up)" : "");
        out.seen = line;
    }
    return out;
}

Outcome FightBoss(const std::string& scene, CharChoice::Difficult difficulty, double limit, Tactic tactic) {
    LoadingSceneManager::loadingInProgress = false;
    TestGame game;
    levels::Choose(game, difficulty);
    game.LoadSceneText(levels::AtTheCheckpoint(scene, difficulty), scene);
    game.Run(0.5);
    Playthrough play{game};
    Outcome out;
    if (!play.hero()) return {false, 0, 0, "no hero in " + scene};
    // Without a gate or an exit in the scene the bounds lie so far out that the check for leaving
    // the arena cannot trip.
    float left = XOf(game, "Arena Gate", -1e9f), right = XOf(game, "Exit", 1e9f);
    if (!play.RunTo(XOf(game, "Arena Trigger", 0) + 1.5f, 60) ||
        !play.WaitFor([] { return BossRoom::IsInited(); }, 1))
        return {false, 0, Hero::Health(play.hero()),
                "did not reach the arena; stopped at x " + std::to_string(play.HeroAt().x)};
    Ref<EnemyBoss> boss(BossRoom::bossRoom ? BossRoom::bossRoom->currentBoss.get() : nullptr);
    if (!boss) return {false, 0, 0, "the arena started without a boss"};
    if (!tactic) tactic = TacticFor(BossRoom::bossRoom->bossRoomData.name);
    // One step is a sixtieth of a second, so a limit of 90 s gives 5400 frames.
    const int frames = int(limit * 60);
    View last;
    int frame = 0;
    for (; frame < frames; ++frame) {
        // Tested before the hero's own fall, so if both go down in one step the fight ends here
        // and the health check at the end decides.
        if (!boss || boss->isDead) break;
        // The hero is already down, so the report uses the view taken before the step that felled
        // him.
        if (!play.HeroAlive()) {
            out.seen = "the hero fell; " + Saw(last);
            play.keys.ReleaseAll();
            return out;
        }
        last = Look(game, play, boss.get(), frame / 60.0, left, right);
        if (last.hero.x > right) {
            out.seen = "the hero left the arena through the shut exit; " + Saw(last);
            play.keys.ReleaseAll();
            return out;
        }
        tactic(last, play);
        play.keys.Step();
    }
    play.keys.ReleaseAll();
    out.seconds = frame / 60.0;
    out.heroHealth = Hero::Health(play.hero());
    // Asked again after the loop, because a boss felled by the very last step still counts as
    // beaten.
    if (boss && !boss->isDead) {
        out.seen = "not won in time; " + Saw(last);
        return out;
    }
    auto* door = game.Find<DoorSystem>();
    // The room has to end first, then the door gets its own 5 s; a scene with no door fails here
    // too.
    if (!play.WaitFor([] { return !BossRoom::IsInited(); }, 5) ||
        !play.WaitFor([&] { return door && door->isOpen; }, 5)) {
        out.seen = "the boss fell but the exit stayed shut";
        return out;
    }
    // An arena whose fall brings the statistics up over it (Sildra's) needs no walk to the exit.
    bool statistics = play.WaitFor([] { return UILevelEnd::isActive(); }, 5);
    if (!statistics && (!play.RunTo(right - 1.5f, 20) || !play.WalkIntoTheExit(10))) {
        out.seen =
            "the exit was open but no statistics came; stopped at x " + std::to_string(play.HeroAt().x);
        return out;
    }
    // Read again, since the hero can still lose health between the boss's fall and the statistics.
    out.heroHealth = Hero::Health(play.hero());
    out.won = out.heroHealth > 0;
    if (!out.won) out.seen = "the statistics came with the hero's health at 0";
    return out;
}

std::string Describe(const Outcome& outcome) {
    if (!outcome.won) return outcome.seen;
    char line[80];
    std::snprintf(line, sizeof line, "won in %.1f s, health %d", outcome.seconds, outcome.heroHealth);
    return line;
}
}  // namespace player
