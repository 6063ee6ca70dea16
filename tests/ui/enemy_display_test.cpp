#include <gtest/gtest.h>

#include "TestGame.h"
#include "enemies/kinds/EnemyFighter.h"
#include "hero/Character.h"
#include "platform/render/SpriteRenderer.h"
#include "services/language/LangSource.h"
#include "services/settings/SettingsPackage.h"
#include "ui/UIBossHealth.h"
#include "ui/UIDamageFrame.h"
#include "ui/UIDamageNumbers.h"
#include "ui/UIEnemyData.h"
#include "ui/UIEnemyHealth.h"
#include "ui/UILevelInfo.h"

// Floating numbers, enemy and boss bars and the level statistics of the enemies test level.

namespace {
std::vector<std::string> Glyphs(UIDamageFrame* frame) {
    std::vector<std::string> out;
    for (auto* r : frame->GetComponentsInChildren<SpriteRenderer>(true)) out.push_back(r->sprite);
    return out;
}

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
    EXPECT_LE(std::abs(hero->position.x), 0.3f);
    EXPECT_LE(std::abs(hero->position.y), 0.3f);

    UIDamageNumbers::CreateManaFrame(7, Vector2{0, 0});
    EXPECT_EQ(Newest(game, n + 2)->color, (Color{0.396f, 0.32f, 0.968f, 1}));
}

TEST(DamageNumbers, LifeOfAFrame) {
    TestGame game("enemies_test");
    game.Run(0.2);
    UIDamageNumbers::CreateDamageFrame(42, Vector2{3, 3});
    Ref<UIDamageFrame> frame = game.FindAll<UIDamageFrame>().back();
    game.Run(0.95);
    EXPECT_FALSE(frame->isCallToRemove);
    game.Run(0.1);
    EXPECT_TRUE(frame->isCallToRemove);
    game.Step(1);
    auto* glyph = frame->transform()->GetChild(0)->gameObject()->GetComponent<Animator>();
    EXPECT_EQ(glyph->GetCurrentAnimatorStateInfo(0).name.rfind("RemoveAnimation_", 0), 0u);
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
    bar->lineWidth = 100;
    bar->healthLine->sizeDelta.x = 100;
    bar->Health(100, 50);
    // Step frames until one physics step has run, then another.
    auto widthAfterSteps = [&](int count) {
        float last = bar->healthLine->sizeDelta.x;
        int seen = 0;
        while (seen < count) {
            game.Step(1);
            if (bar->healthLine->sizeDelta.x != last) ++seen, last = bar->healthLine->sizeDelta.x;
        }
        return last;
    };
    EXPECT_FLOAT_EQ(widthAfterSteps(1), 87.5f);
    EXPECT_FLOAT_EQ(widthAfterSteps(1), 78.125f);
    // The colour follows the target at once: halfway between the two ends.
    EXPECT_NEAR(bar->healthBar->color.r, (bar->innormal.r + bar->outnormal.r) / 2, 1e-4);
    EXPECT_NEAR(bar->healthBar->color.g, (bar->innormal.g + bar->outnormal.g) / 2, 1e-4);
    EXPECT_EQ(bar->healthtext->text, "50");
    bar->Health(0, 0);
    EXPECT_FLOAT_EQ(bar->_targetWidth, 100) << "no maximum reads as full";
}

TEST(BossPanel, FacesTextAndBar) {
    TestGame game("enemies_test");
    game.Run(0.2);
    BossRoomData data;
    data.name = "test";
    for (int t : {100, 60, 30})
        data.bossFace.push_back(
            {t, "face" + std::to_string(t), "ру" + std::to_string(t), "en" + std::to_string(t), {}});
    UIBossHealth::ShowBossHealth(data);
    EXPECT_TRUE(UIBossHealth::inited);
    EXPECT_TRUE(game.Object("Boss Panel")->activeSelf());
    UIBossHealth* panel = UIBossHealth::currentBossHealth.get();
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
    std::vector<std::string> slots(LangSource::arr.begin(), LangSource::arr.end());
    for (auto& slot : slots) slot.insert(0, "enraged-");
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
        data.bossFace.push_back(
            {100, "face", "в гневе", "enraged", c.translated ? slots : std::vector<std::string>{}});
        UIBossHealth::ShowBossHealth(data);
        UIBossHealth::UpdateBossHealth(100, 40, {0, 0});
        EXPECT_EQ(UIBossHealth::currentBossHealth->bossName->text, c.shown) << c.code << " " << c.translated;
    }
}

TEST(BossPanel, NothingWithoutAPanel) {
    TestGame game;
    game.LoadSceneText(R"({"name": "empty", "objects": []})");
    UIBossHealth::UpdateBossHealth(100, 50, {0, 0});
    UIBossHealth::ShowBossHealth({});
    EXPECT_FALSE(UIBossHealth::inited);
    EXPECT_EQ(UILevelInfo::levelID(), -1);
    EXPECT_EQ(UILevelInfo::GetTitle(), "nullInfo");
    EXPECT_EQ(UILevelInfo::GetData(1, true), 0);
    UILevelInfo::AddData(1, 1);
    EXPECT_EQ(UIEnemyData::GetHealthBar(), nullptr);
}

TEST(LevelStatistics, CountersStayWithinTheirTotals) {
    TestGame game("enemies_test");  // coins 10 + 250 from loot, 4 enemies, 2 items, 1 secret
    auto* info = UILevelInfo::levelInfo.get();
    ASSERT_TRUE(info);
    info->coinsCountOfMonsters = 5;
    struct Case {
        int id, add, expected;
    } cases[] = {{0, 20, 15}, {1, 3, 3}, {1, 3, 4}, {2, 5, 2}, {3, 1, 1}, {3, 1, 1}, {7, 1, 0}};
    for (const auto& c : cases) {
        UILevelInfo::AddData(c.id, c.add);
        EXPECT_EQ(UILevelInfo::GetData(c.id, false), c.expected) << c.id;
    }
    EXPECT_EQ(UILevelInfo::GetData(0, true), 15);
    EXPECT_EQ(UILevelInfo::GetData(7, true), 0);
    EXPECT_EQ(UILevelInfo::levelID(), 99);
    EXPECT_EQ(UILevelInfo::GetTitle(), "Проверка врагов") << "the stored language is Russian by default";
    UILevelInfo::SaveData();
    EXPECT_EQ(info->lastEnemies, 4);
    UILevelInfo::SetDataByLoader(0, 50, false);
    EXPECT_EQ(info->characterCoins, 10) << "the loader caps coins without the loot coins";
}

// The levels take their interface from the shared template: a blow to the hero floats its number there too.
TEST(DamageNumbers, AShippedLevelShowsTheHerosDamage) {
    TestGame game("meadow");
    game.Run(0.5);
    ASSERT_TRUE(Character::activeCharacter);
    size_t before = game.FindAll<UIDamageFrame>().size();
    Character::activeCharacter->CutHealth(12, true);
    game.Step(1);
    ASSERT_EQ(game.FindAll<UIDamageFrame>().size(), before + 1);
    EXPECT_EQ(UIDamageNumbers::damageNumbers->lastNumber, 12);
    EXPECT_FALSE(Glyphs(game.FindAll<UIDamageFrame>().back()).empty()) << "drawn in digits";
}
