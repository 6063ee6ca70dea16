/*
 * Checks what the player reads about a fight: floating numbers, health bars and the level's
 * counters. Most tests load the enemies level, call the static entry points of UIDamageNumbers,
 * UIBossHealth or UILevelInfo, and then inspect the objects these create or update. Number tests
 * take the count of frames first and look at those added after it, so frames already in the scene
 * do not matter. Others play real hits or run the clock to cover placement, lifetime and the
 * easing of a bar. One test runs without any interface and expects harmless default answers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "TestGame.h"
#include "enemies/kinds/EnemyFighter.h"
#include "hero/Hero.h"
#include "level/UILevelInfo.h"
#include "platform/base/Random.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "services/language/LangSource.h"
#include "services/settings/SettingsPackage.h"
#include "ui/UIBossHealth.h"
#include "ui/UIDamageFrame.h"
#include "ui/UIDamageNumbers.h"
#include "ui/UIEnemyData.h"
#include "ui/UIEnemyHealth.h"

// Floating numbers, enemy and boss bars and the level statistics of the enemies test level.

namespace {
// Turns a number back into the sprite names of its parts, in child order, so a test can compare it
// digit by digit.
std::vector<std::string> Glyphs(UIDamageFrame* frame) {
    std::vector<std::string> out;
    for (auto* r : frame->GetComponentsInChildren<SpriteRenderer>(true)) out.push_back(r->sprite);
    return out;
}

// Takes the last element of FindAll as the newest frame, and gives null when the count has not
// grown past `before`. Callers raise `before` by one for each frame they have already made.
UIDamageFrame* Newest(TestGame& game, size_t before) {
    auto all = game.FindAll<UIDamageFrame>();
    return all.size() > before ? all.back() : nullptr;
}
}  // namespace

TEST(DamageNumbers, GlyphsColoursAndPlaces) {
    TestGame game("enemies_test");
    game.Run(0.2);
    size_t n = game.FindAll<UIDamageFrame>().size();
    UIDamageNumbers::CreateDamageFrame(0, Vector2{1, 1});
    EXPECT_EQ(game.FindAll<UIDamageFrame>().size(), n) << "0 draws nothing";

    // A negative amount is a gain: it is drawn with a plus sign and its absolute digits, in green,
    // at 1 + 0.6 = 1.6.
    UIDamageNumbers::CreateDamageFrame(-25, Vector2{1, 1});
    UIDamageFrame* gain = Newest(game, n);
    ASSERT_TRUE(gain);
    EXPECT_EQ(Glyphs(gain),
              (std::vector<std::string>{"damage_digit_plus", "damage_digit_2", "damage_digit_5"}));
    EXPECT_EQ(gain->color, (Color{0, 1, 0, 1}));
    EXPECT_FLOAT_EQ(gain->position.x, 1);
    EXPECT_FLOAT_EQ(gain->position.y, 1.6f) << "a gain stands 0.6 higher, without jitter";
    EXPECT_NEAR(gain->transform()->localScale().x, 0.01604f, 1e-6);

    UIDamageNumbers::CreateDamageFrameCharacter(120, Vector2{0, 0});
    UIDamageFrame* hero = Newest(game, n + 1);
    ASSERT_TRUE(hero);
    EXPECT_EQ(Glyphs(hero).size(), 3u);
    EXPECT_EQ(hero->color, (Color{0.88f, 1.02f, 0, 1}));
    // The spot is the origin, so the position is the jitter itself, at most 0.3 to either side on
    // both axes.
    EXPECT_LE(std::abs(hero->position.x), 0.3f);
    EXPECT_LE(std::abs(hero->position.y), 0.3f);

    UIDamageNumbers::CreateManaFrame(7, Vector2{0, 0});
    EXPECT_EQ(Newest(game, n + 2)->color, (Color{0.396f, 0.32f, 0.968f, 1}));
}

namespace {
struct Box {
    Vector2 lo, hi;
};
// Wraps the two output parameters in one value, so extents can be passed straight to the overlap
// test.
Box Extent(UIDamageFrame* f) {
    Box b;
    f->Extent(b.lo, b.hi);
    return b;
}
// Boxes that merely touch count as apart, because the comparisons are strict on both axes.
bool Overlap(const Box& a, const Box& b) {
    return a.lo.x < b.hi.x && b.lo.x < a.hi.x && a.lo.y < b.hi.y && b.lo.y < a.hi.y;
}
// The numbers made after the first `before`.
std::vector<UIDamageFrame*> Since(TestGame& game, size_t before) {
    // Drops the frames that were there before. The clamp keeps the erase inside the vector if some
    // old frames have gone and fewer than `before` remain.
    auto all = game.FindAll<UIDamageFrame>();
    all.erase(all.begin(), all.begin() + long(std::min(before, all.size())));
    return all;
}
// Compares each pair once and names both indexes on failure.
void ExpectApart(const std::vector<UIDamageFrame*>& frames) {
    for (size_t i = 0; i < frames.size(); ++i)
        for (size_t j = i + 1; j < frames.size(); ++j)
            EXPECT_FALSE(Overlap(Extent(frames[i]), Extent(frames[j]))) << i << " and " << j;
}
}  // namespace

// Numbers made at one spot keep their sideways jitter and each rises clear of the ones still shown; a
// burst of them grows beside the first column instead of climbing off the screen, and every frame is
// drawn where it was moved to.
TEST(DamageNumbers, NumbersAtOneSpotStackApart) {
    // The jitter is random, so the layout rules are tried with eight seeds rather than with one
    // lucky draw.
    for (std::uint64_t seed : {0, 1, 2, 3, 4, 5, 6, 7}) {
        SCOPED_TRACE(seed);
        TestGame game("enemies_test");
        game.Run(0.2);
        // Seeding comes after the warm-up, so the draws made while the level starts do not shift
        // the sequence used below.
        Random::InitState(seed);
        size_t n = game.FindAll<UIDamageFrame>().size();
        UIDamageNumbers::CreateDamageFrame(7, Vector2{2, 2});
        UIDamageFrame* first = Newest(game, n);
        ASSERT_TRUE(first);
        EXPECT_LE(std::abs(first->position.y - 2), 0.3f) << "the first number stands where its jitter put it";
        Box one = Extent(first);
        const float height = one.hi.y - one.lo.y;
        // A glyph of 60 units at the scale 0.01604 is 0.9624 high. Neighbours in a column
        // therefore need far more room than the jitter of 0.3 could give.
        EXPECT_NEAR(height, 60 * 0.01604f, 1e-4) << "a glyph's height";
        // Numbers of one, two and three digits make frames of different widths, yet each must stay
        // within the jitter of the spot and rise above the one before.
        for (int num : {12, 345, 9}) UIDamageNumbers::CreateDamageFrame(num, Vector2{2, 2});
        auto frames = Since(game, n);
        ASSERT_EQ(frames.size(), 4u);
        for (size_t i = 0; i < frames.size(); ++i) {
            EXPECT_LE(std::abs(frames[i]->position.x - 2), 0.3f) << "one column, " << i;
            if (i > 0) {
                EXPECT_GT(frames[i]->position.y, frames[i - 1]->position.y) << "each rises, " << i;
            }
        }

        // Four frames stand already; eight more and the hero's one make thirteen, too many for a
        // single column. The gain among them brings its own vertical offset.
        for (int num : {-5, 4, 4, 4, 4, 4, 4, 4}) UIDamageNumbers::CreateDamageFrame(num, Vector2{2, 2});
        UIDamageNumbers::CreateDamageFrameCharacter(40, Vector2{2, 2});
        frames = Since(game, n);
        ASSERT_EQ(frames.size(), 13u);
        ExpectApart(frames);
        // The hero's glyphs are larger, 60 * 0.018045 = 1.0827, so they set the height limit: 0.3
        // + 0.6 + 3 * 1.1827 + 0.6, or about 5.05 above the spot.
        const float heroHeight = 60 * 0.018045f;
        for (size_t i = 0; i < frames.size(); ++i)
            EXPECT_LE(frames[i]->position.y - 2, 0.3f + 0.6f + 3 * (heroHeight + 0.1f) + 0.6f)
                << "on screen, " << i;
        // The last frame lies farther sideways than jitter alone can reach, which shows that it
        // went to another column.
        EXPECT_GT(std::abs(frames.back()->position.x - 2), 0.3f) << "a second column";
        game.Step(1);
        for (UIDamageFrame* f : frames)
            EXPECT_FLOAT_EQ(f->transform()->position().y, f->position.y) << "drawn where it was moved";

        // Once the earlier numbers are gone, a new one takes the spot again.
        game.Run(2.1);
        // The wait of 2.1 s outlasts the life of the frames above. The new number must land within
        // the jitter again, so places of vanished frames are not kept reserved.
        UIDamageNumbers::CreateDamageFrame(8, Vector2{2, 2});
        auto* later = game.FindAll<UIDamageFrame>().back();
        EXPECT_LE(std::abs(later->position.y - 2), 0.3f);
    }
}

// Played by keys: the hero's combo strikes a fighter twice in quick succession, and both numbers read.
TEST(DamageNumbers, TwoQuickHitsReadApart) {
    TestGame game("enemies_test");
    game.Run(0.3);
    Character* hero = Hero::Active();
    ASSERT_TRUE(hero);
    GameObject* fighter = game.Object("Fighter");
    ASSERT_TRUE(fighter);
    Vector3 p = Hero::Position(hero);
    fighter->transform()->SetPosition({p.x + 0.9f, p.y + 0.95f, 0});
    // A static body is not moved by gravity or by the blows, so both strikes hit the fighter at
    // the same place and their numbers compete for one spot.
    if (auto* rb = fighter->GetComponent<Rigidbody2D>()) rb->SetBodyType(RigidbodyType2D::Static);
    size_t n = game.FindAll<UIDamageFrame>().size();
    // The key is released and two steps pass before the second press, so that it counts as a new
    // strike and not as a key still held.
    game.Press("J").Run(0.4).Release("J").Step(2);
    game.Press("J").Run(0.6).Release("J").Step(2);
    auto frames = Since(game, n);
    ASSERT_GE(frames.size(), 2u) << "two strikes, two numbers";
    ExpectApart(frames);
}

TEST(DamageNumbers, LifeOfAFrame) {
    TestGame game("enemies_test");
    game.Run(0.2);
    UIDamageNumbers::CreateDamageFrame(42, Vector2{3, 3});
    Ref<UIDamageFrame> frame = game.FindAll<UIDamageFrame>().back();
    // Looks on both sides of the one-second mark: at 0.95 s the frame is not yet leaving, at 1.05
    // s it is.
    game.Run(0.95);
    EXPECT_FALSE(frame->isCallToRemove);
    game.Run(0.1);
    EXPECT_TRUE(frame->isCallToRemove);
    game.Step(1);
    auto* glyph = frame->transform()->GetChild(0)->gameObject()->GetComponent<Animator>();
    // rfind with position 0 is a prefix test: it gives 0 only when the state's name begins with
    // that text.
    EXPECT_EQ(glyph->GetCurrentAnimatorStateInfo(0).name.rfind("RemoveAnimation_", 0), 0u);
    // Now 1.95 s and one step have passed, so the frame must still exist; another 0.1 s takes it
    // past 2 s. The Ref turns false when it is destroyed.
    game.Run(0.9);
    EXPECT_TRUE(frame);
    game.Run(0.1);
    EXPECT_FALSE(frame) << "gone 2 s after it was made";
}

TEST(EnemyHealthBar, OneStepIsAQuarterOfTheGap) {
    TestGame game("enemies_test");
    game.Run(0.2);
    UIEnemyHealth* bar = UIEnemyData::GetHealthBar();
    bar->localEnemy = game.Object("Patrol Fighter")->GetComponent<Enemy>();
    // The full width and the current width are both set to 100, so the widths below can be read as
    // percentages.
    bar->lineWidth = 100;
    bar->healthLine->sizeDelta.x = 100;
    bar->Health(100, 50);
    // Step frames until one physics step has run, then another.
    auto widthAfterSteps = [&](int count) {
        // Not every frame runs a physics step, so steps are counted by changes of the width. This
        // works as long as the bar is still moving towards its target.
        float last = bar->healthLine->sizeDelta.x;
        int seen = 0;
        while (seen < count) {
            game.Step(1);
            if (bar->healthLine->sizeDelta.x != last) ++seen, last = bar->healthLine->sizeDelta.x;
        }
        return last;
    };
    // The target is 50. From 100 the gap is 50 and a quarter of it 12.5, which gives 87.5; then
    // the gap is 37.5, a quarter 9.375, which gives 78.125.
    EXPECT_FLOAT_EQ(widthAfterSteps(1), 87.5f);
    EXPECT_FLOAT_EQ(widthAfterSteps(1), 78.125f);
    // The colour follows the target at once: halfway between the two ends.
    EXPECT_NEAR(bar->healthBar->color.r, (bar->innormal.r + bar->outnormal.r) / 2, 1e-4);
    EXPECT_NEAR(bar->healthBar->color.g, (bar->innormal.g + bar->outnormal.g) / 2, 1e-4);
    EXPECT_EQ(bar->healthtext->text, "50");
    // With a maximum of 0 there is no share to compute, so the target falls back to the full 100.
    bar->Health(0, 0);
    EXPECT_FLOAT_EQ(bar->_targetWidth, 100) << "no maximum reads as full";
}

TEST(BossPanel, FacesTextAndBar) {
    TestGame game("enemies_test");
    game.Run(0.2);
    BossRoomData data;
    data.name = "test";
    // Each face holds down to the next threshold: the one chosen has the smallest value that is
    // not below the health. So 61 still shows face100, while 60 already shows face60.
    for (int t : {100, 60, 30})
        data.bossFace.push_back(
            {t, "face" + std::to_string(t), "ру" + std::to_string(t), "en" + std::to_string(t), {}});
    UIBossHealth::ShowBossHealth(data);
    EXPECT_TRUE(UIBossHealth::inited);
    EXPECT_TRUE(game.Object("Boss Panel")->activeSelf());
    UIBossHealth* panel = UIBossHealth::currentBossHealth.get();
    // The bar is 400 wide for 100 health, 4 for each point: 61 gives 244. Health is held between 1
    // and 100 for display, so 0 reads 1/100 with a bar of 4, and 150 reads as full.
    struct Case {
        int cur;
        std::string face, text;
        float bar;
    } cases[] = {{100, "face100", "100/100", 400}, {61, "face100", "61/100", 244},
                 {60, "face60", "60/100", 240},    {31, "face60", "31/100", 124},
                 {30, "face30", "30/100", 120},    {0, "face30", "1/100", 4},
                 {150, "face100", "100/100", 400}};
    for (const auto& c : cases) {
        UIBossHealth::UpdateBossHealth(100, c.cur, {0, 0});
        EXPECT_EQ(panel->bossPortreit->sprite, c.face) << c.cur;
        EXPECT_EQ(panel->bossHealth->text, c.text) << c.cur;
        EXPECT_FLOAT_EQ(panel->healthBar->sizeDelta.x, c.bar) << c.cur;
    }
    UIBossHealth::HideBossHealth();
    EXPECT_FALSE(UIBossHealth::inited);
    EXPECT_FALSE(game.Object("Boss Panel")->activeSelf());
}

TEST(BossPanel, AMoodInTheNameSpeaksTheStoredLanguage) {
    // Builds one translation for each stored language code, with the code as its ending, so the
    // text shown tells which slot was read.
    std::vector<std::string> slots(LangSource::arr.begin(), LangSource::arr.end());
    for (auto& slot : slots) slot.insert(0, "enraged-");
    // The rows cover the choice of name: a code with its own slot uses it, Russian needs the id 1
    // as well as its code, and English is the answer when no slots are given.
    struct Case {
        const char* code;
        int lang;
        bool translated;
        const char* shown;
    } cases[] = {
        {"de", 0, true, "enraged-de"}, {"bn", 0, true, "enraged-bn"}, {"ru", 1, true, "в гневе"},
        {"en", 0, true, "enraged"},    {"ru", 0, true, "enraged"},    {"de", 0, false, "enraged"},
    };
    for (const auto& c : cases) {
        TestGame game("enemies_test");
        game.Run(0.2);
        SettingsData settings = SettingsPackage::Load();
        settings.StrLang = c.code;
        settings.lang = c.lang;
        SettingsPackage::Save(settings);
        BossRoomData data;
        // The only face has the threshold 100, so the health of 40 set below still selects it.
        data.bossFace.push_back(
            {100, "face", "в гневе", "enraged", c.translated ? slots : std::vector<std::string>{}});
        UIBossHealth::ShowBossHealth(data);
        UIBossHealth::UpdateBossHealth(100, 40, {0, 0});
        EXPECT_EQ(UIBossHealth::currentBossHealth->bossName->text, c.shown) << c.code << " " << c.translated;
    }
}

// Scenes without a boss panel or level data still make these calls. They must do nothing or return
// fixed values, and showing a boss must not leave the panel marked as ready.
TEST(BossPanel, NothingWithoutAPanel) {
    TestGame game;
    game.LoadSceneText(R"({"name": "empty", "objects": []})");
    UIBossHealth::UpdateBossHealth(100, 50, {0, 0});
    UIBossHealth::ShowBossHealth({});
    EXPECT_FALSE(UIBossHealth::inited);
    EXPECT_EQ(UILevelInfo::levelID(), -1);
    EXPECT_EQ(UILevelInfo::GetTitle(), "nullInfo");
    EXPECT_EQ(UILevelInfo::GetData(Tally::enemies, true), 0);
    UILevelInfo::AddData(Tally::enemies, 1);
    EXPECT_EQ(UIEnemyData::GetHealthBar(), nullptr);
}

TEST(LevelStatistics, CountersStayWithinTheirTotals) {
    TestGame game("enemies_test");  // coins 10 + 250 from loot, 4 enemies, 2 items, 1 secret
    auto* info = UILevelInfo::levelInfo.get();
    ASSERT_TRUE(info);
    // The coin total is the level's 10 plus the coins from loot, so 5 here makes it 15.
    info->coinsCountOfMonsters = 5;
    // Rows add to the same counters, so their order matters: the second row leaves 3 enemies, and
    // the third would make 6 but stops at the total of 4. Id 7 is no counter, so it takes nothing
    // and reads 0.
    struct Case {
        int id, add, expected;
    } cases[] = {{0, 20, 15}, {1, 3, 3}, {1, 3, 4}, {2, 5, 2}, {3, 1, 1}, {3, 1, 1}, {7, 1, 0}};
    for (const auto& c : cases) {
        UILevelInfo::AddData(Tally(c.id), c.add);
        EXPECT_EQ(UILevelInfo::GetData(Tally(c.id), false), c.expected) << c.id;
    }
    EXPECT_EQ(UILevelInfo::GetData(Tally::coins, true), 15);
    EXPECT_EQ(UILevelInfo::GetData(Tally(7), true), 0);
    EXPECT_EQ(UILevelInfo::levelID(), 99);
    EXPECT_EQ(UILevelInfo::GetTitle(), "Проверка врагов") << "the stored language is Russian by default";
    UILevelInfo::SaveData();
    EXPECT_EQ(info->lastEnemies, 4);
    UILevelInfo::SetDataByLoader(Tally::coins, 50, false);
    EXPECT_EQ(info->characterCoins, 10) << "the loader caps coins without the loot coins";
}

// The levels take their interface from the shared template: a blow to the hero floats its number there too.
TEST(DamageNumbers, AShippedLevelShowsTheHerosDamage) {
    TestGame game("meadow");
    game.Run(0.5);
    ASSERT_TRUE(Hero::Active());
    // Exactly one frame more is expected, so a blow that drew two numbers would fail as well as
    // one that drew none.
    size_t before = game.FindAll<UIDamageFrame>().size();
    Hero::CutHealth(Hero::Active(), 12, true);
    game.Step(1);
    ASSERT_EQ(game.FindAll<UIDamageFrame>().size(), before + 1);
    EXPECT_EQ(UIDamageNumbers::damageNumbers->lastNumber, 12);
    EXPECT_FALSE(Glyphs(game.FindAll<UIDamageFrame>().back()).empty()) << "drawn in digits";
}
