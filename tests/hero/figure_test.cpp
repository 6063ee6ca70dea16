/*
 * Checks how characters are drawn: that no sprite uses a letter, that every animation state has a
 * pose of its own, that all parts turn and blink together, and that the menu and map show the same
 * hero as the level. Poses are compared as numbers, gathered part by part from the hero's graphics
 * after an animation has been played for a set time. Colours are compared through the fills of the
 * sprites. Most scenes are put together as text from the shipped templates, so a changed template
 * is tested as it stands.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "enemies/bosses/BossRoom.h"
#include "hero/CharChoice.h"
#include "hero/Character.h"
#include "hero/ColorBlink.h"
#include "hero_level.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Image.h"
#include "ui/UICharImageHandler.h"

namespace {
const char* const kHeroes[] = {"Talvek", "Sildra", "Korvel"};

// Digits and signs may count something down on a character; a letter stands in for a drawing.
bool HasLetter(const std::string& sprite) {
    // Bytes from 0x80 up belong to UTF-8 characters outside ASCII and count as letters. The cast
    // comes first because isalpha is undefined for a negative char.
    auto letter = [](const std::string& glyph) {
        return std::any_of(glyph.begin(), glyph.end(), [](char c) {
            auto u = static_cast<unsigned char>(c);
            return u >= 0x80 || std::isalpha(u);
        });
    };
    // Looks at the sprite's own glyph and at those of its direct layers.
    const SpriteShape& shape = Sprites::Find(sprite);
    return letter(shape.glyph) ||
           std::any_of(shape.layers.begin(), shape.layers.end(),
                       [&](const std::string& l) { return letter(Sprites::Find(l).glyph); });
}

// Every template of a hero, an enemy, a boss or a companion, as a scene holds them.
std::vector<std::string> CharacterTemplates() {
    std::vector<std::string> out;
    // The listing doesn't descend into subfolders, so "enemies" leaves out its "bosses" folder,
    // which is added separately. A plain function pointer is enough for keep because the lambdas
    // passed capture nothing.
    auto add = [&](const std::string& folder, bool (*keep)(const std::string&)) {
        for (const auto& e :
             std::filesystem::directory_iterator(TestGame::RepoPath("data/templates/" + folder))) {
            std::string stem = e.path().stem().string();
            if (e.path().extension() == ".json" && keep(stem))
                out.push_back(std::string("templates/").append(folder).append("/").append(stem));
        }
    };
    auto all = [](const std::string&) { return true; };
    add("heroes", all);
    add("enemies", all);
    add("companions", all);
    // This folder also holds things that are not characters, such as SildraPike, so just the Easy
    // and Hard templates are taken.
    add("enemies/bosses",
        [](const std::string& stem) { return stem.ends_with("Easy") || stem.ends_with("Hard"); });
    // The order of a directory listing is unspecified; sorting keeps the scene and its failure
    // messages the same everywhere.
    std::sort(out.begin(), out.end());
    return out;
}

std::string OneHero(const std::string& heroTemplate) {
    return R"({"name": "figure", "objects": [{"template": ")" + heroTemplate + R"("}]})";
}

// What a player sees of a figure: each part's place, turn, size and sprite.
struct Pose {
    std::map<std::string, std::vector<float>> parts;
    // The largest single difference, not a sum: one part turned by 12 degrees gives 12 however
    // many others stay still. A part the other pose lacks gives 1e9. Both poses should come from
    // the same hero, since values are matched by path and index.
    float DistanceTo(const Pose& other) const {
        float d = 0;
        for (const auto& [path, v] : parts) {
            auto it = other.parts.find(path);
            if (it == other.parts.end()) return 1e9f;
            for (size_t i = 0; i < v.size(); ++i) d = std::max(d, std::abs(v[i] - it->second[i]));
        }
        return d;
    }
};

void Collect(Transform* t, const std::string& path, Pose& pose) {
    Vector3 e = t->localEulerAngles(), s = t->localScale();
    // Scale is multiplied by 100 to weigh like degrees, so a change of 0.1 counts as 10. Sprite
    // names become numbers at least 100 apart unless their hashes fall together.
    std::vector<float> v{e.x, e.y, e.z, s.x * 100, s.y * 100};
    if (auto* r = t->gameObject()->GetComponent<SpriteRenderer>())
        v.push_back(float(std::hash<std::string>{}(r->sprite) % 1000) * 100);  // another sprite is far off
    // The path is the key, so siblings need different names to be kept apart.
    pose.parts[path] = v;
    for (int i = 0; i < t->childCount(); ++i) {
        Transform* c = t->GetChild(i);
        Collect(c, path + "/" + c->gameObject()->name, pose);
    }
}

Pose PoseOf(Character& hero) {
    Pose p;
    Collect(hero.graphics->transform(), "graphics", p);
    return p;
}
}  // namespace

TEST(HeroFigure, NoCharacterDrawsALetter) {
    std::string objects;
    // Joins the templates with commas into one scene, with none before the first, as JSON allows
    // no stray comma.
    for (const auto& t : CharacterTemplates())
        objects += (objects.empty() ? "" : ", ") + std::string(R"({"template": ")") + t + R"("})";
    TestGame game;
    game.LoadSceneText(R"({"name": "characters", "objects": [)" + objects + "]}", "characters");
    auto sprites = game.FindAll<SpriteRenderer>();
    // Guards against an empty result, with which the loop below would pass without checking
    // anything.
    ASSERT_GT(sprites.size(), 50u);
    for (SpriteRenderer* s : sprites)
        EXPECT_FALSE(HasLetter(s->sprite))
            << s->transform()->root()->gameObject()->name << ": " << s->gameObject()->name << " draws \""
            << Sprites::Find(s->sprite).glyph << "\" (" << s->sprite << ")";

    // The boss panel's portraits.
    for (const char* scene : {"boss_lomisa", "boss_ubrek", "boss_sildra"}) {
        TestGame arena(scene);
        auto rooms = arena.FindAll<BossRoom>();
        ASSERT_FALSE(rooms.empty()) << scene;
        for (BossRoom* room : rooms)
            for (const auto& face : room->bossRoomData.bossFace)
                EXPECT_FALSE(HasLetter(face.face)) << scene << ": " << face.face;
    }
}

TEST(HeroFigure, EveryStateOfTheControllerHasItsOwnPose) {
    for (const char* name : kHeroes) {
        SCOPED_TRACE(name);
        TestGame game;
        game.LoadSceneText(OneHero(std::string("templates/heroes/") + name));
        auto* hero = game.Find<Character>();
        ASSERT_TRUE(hero && hero->animator);
        Animator& animator = *hero->animator;
        auto controller = AnimatorController::Load(animator.controller);
        ASSERT_TRUE(controller);
        // A parameter no transition waits for holds each state where it is played.
        animator.SetInteger("State", 99);
        // Starts the state from its beginning, applies it with a step of zero, then advances in 30
        // equal parts: for 0.5 s, about 0.017 s at a time. The name check catches a state that was
        // left on the way, whose pose would belong to another.
        auto posed = [&](const std::string& state, float at) {
            animator.Play(state, 0, 0);
            animator.Animate(0);
            for (int i = 0; i < 30; ++i) animator.Animate(at / 30);
            EXPECT_TRUE(animator.IsName(state));
            return PoseOf(*hero);
        };
        Pose idle = posed("Idle", 0.5f);
        for (const AnimState& s : controller->layers[0].states) {
            if (s.name == "Idle") continue;
            // Sampled a moment in, where a short strike has left its wind-up.
            Pose p = posed(s.name, s.length * 0.4f);
            // More than 10 means at least one part turned by over 10 degrees, scaled by over 0.1
            // or drawn with another sprite.
            EXPECT_GT(p.DistanceTo(idle), 10.f) << s.name << " looks like Idle";
        }
        // Idle puts back what the other states turned.
        Pose again = posed("Idle", 0.5f);
        // Catches a part that another state moves and Idle doesn't set back, which would stay bent
        // in play.
        EXPECT_LT(again.DistanceTo(idle), 0.01f);
    }
}

TEST(HeroFigure, TheWholeFigureTurnsRunsAndBlinksWithTheBody) {
    for (const char* name : kHeroes) {
        SCOPED_TRACE(name);
        // The flat fixture with this hero in it.
        std::ifstream in(TestGame::RepoPath("tests/data/scenes/flat_ground.json"));
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string sildra = "templates/heroes/Sildra";
        // The fixture must name the Sildra template: if find() fails, replace() throws
        // out_of_range. For Sildra herself the text stays as it was.
        text.replace(text.find(sildra), sildra.size(), std::string("templates/heroes/") + name);
        TestGame game;
        game.LoadSceneText(text, "flat_ground");
        game.Run(0.5);
        Character* hero = Character::activeCharacter.get();
        ASSERT_TRUE(hero);
        Transform* eye = hero->graphics->transform()->Find("parts/head/eye");
        Transform* leg = hero->graphics->transform()->Find("parts/legFront");
        ASSERT_TRUE(eye && leg);
        // Positive when the eye is to the right of the hero's centre, so its sign tells where the
        // face looks, whatever the flip flag says.
        auto eyeAhead = [&] { return eye->position().x - hero->transform()->position().x; };
        EXPECT_GT(eyeAhead(), 0.05f) << "faces right at the start";

        game.Hold("A").Run(0.3);
        // flipX alone mirrors one sprite. The eye has to change sides as well, from beyond 0.05 to
        // beyond -0.05, which shows that the parts follow the body.
        EXPECT_TRUE(hero->sprite->flipX);
        EXPECT_LT(eyeAhead(), -0.05f) << "the head looks where he runs";
        // The legs swing through a stride while he runs.
        float lo = 1e9f, hi = -1e9f;
        // Half a second of running; the lowest and highest angle of the leg give the width of its
        // swing.
        for (int i = 0; i < 30; ++i) {
            game.Step(1);
            float z = leg->localEulerAngles().z;
            lo = std::min(lo, z), hi = std::max(hi, z);
        }
        EXPECT_GT(hi - lo, 40.f);
        game.Release("A").Hold("D").Run(0.3);
        EXPECT_GT(eyeAhead(), 0.05f) << "turns back";
        game.Release("D");

        // A rate of 1 keeps the tint on for far longer than the two steps taken, so the parts are
        // compared while the body is tinted.
        hero->blinks->blinkRate = 1;
        hero->blinks->BlinkLikeDamage();
        game.Step(2);
        ASSERT_EQ(hero->sprite->color, hero->blinks->damageColor);
        for (SpriteRenderer* part : hero->graphics->GetComponentsInChildren<SpriteRenderer>(true))
            EXPECT_EQ(part->color, hero->sprite->color) << part->gameObject()->name;
    }
}

TEST(HeroFigure, TheHeroChoiceShowsEachHeroInHisLevelColours) {
    // Gives the set of fill colours, rounded to hundredths. Order, repeats and alpha don't count,
    // so the menu figure may use other shapes than the level as long as the colours agree.
    auto fills = [](const std::vector<std::string>& sprites) {
        std::set<std::vector<float>> out;
        for (const auto& name : sprites) {
            Color c = Sprites::Find(name).fill;
            out.insert({std::round(c.r * 100), std::round(c.g * 100), std::round(c.b * 100)});
        }
        return out;
    };
    TestGame menu("menu");
    for (const char* name : kHeroes) {
        SCOPED_TRACE(name);
        GameObject* figure =
            menu.Object(std::string("Canvas/Menu/Heroes Window/Hero Step/") + name + "/Figure");
        ASSERT_TRUE(figure);
        std::vector<std::string> shown;
        for (Image* image : figure->GetComponentsInChildren<Image>(true)) {
            shown.push_back(image->sprite);
            // An image colour other than white would change the sprite's fill on screen, and the
            // comparison of fills below would miss it.
            EXPECT_EQ(image->color, Color::white())
                << image->sprite << " is tinted away from the hero's colours";
        }

        TestGame level;
        level.LoadSceneText(OneHero(std::string("templates/heroes/") + name));
        std::vector<std::string> drawn;
        // Inactive parts are included on both sides, so a part hidden at the start doesn't make
        // the sets differ.
        for (SpriteRenderer* s :
             level.Find<Character>()->graphics->GetComponentsInChildren<SpriteRenderer>(true))
            drawn.push_back(s->sprite);
        EXPECT_GT(shown.size(), 8u) << "a figure of parts, not one shape";
        EXPECT_EQ(fills(shown), fills(drawn));
    }
}

TEST(HeroFigure, TheMapMarkerShowsTheChosenHerosPortrait) {
    for (auto [kind, portrait] : {std::pair{CharChoice::Char::KORVEL, "portrait_korvel"},
                                  std::pair{CharChoice::Char::SILDRA, "portrait_sildra"}}) {
        TestGame game;
        game.LoadScene("level_map");
        ASSERT_TRUE(CharChoice::charChoice);
        // Changed after the map has loaded, so the marker has to take up the choice within the
        // next two steps.
        CharChoice::charChoice->character = kind;
        game.Step(2);
        auto* shown = game.Find<UICharImageHandler>();
        ASSERT_TRUE(shown && shown->image);
        EXPECT_EQ(shown->gameObject()->name, "Hero");
        EXPECT_EQ(shown->image->sprite, portrait);
        EXPECT_FALSE(Sprites::Find(portrait).layers.empty()) << "a face drawn of several shapes";
    }
}
