/*
 * Checks how reported counts become stored counters, unlocks, a popup and calls to the platform. A
 * test reports through AchievementManager, which keeps each count in Prefs under the link, an
 * underscore and the condition. It then reads the outcome from the entry in AchievementsBase, from
 * UIAchievements and from the recorded platform calls. The fixture's cases run on a scene with
 * five entries of its own, while the later tests read the development scene and the game's list
 * file. Prefs, the device platform and the installed services are global state, so the order of
 * setting them and loading a scene matters.
 */
#include "services/achievements/Achievement.h"

#include <gtest/gtest.h>

#include <set>

#include "TestGame.h"
#include "platform/core/GameObject.h"
#include "platform/render/Sprites.h"
#include "platform/services/Device.h"
#include "platform/services/PlatformServices.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/achievements/AchievementManager.h"
#include "services/achievements/AchievementsBase.h"
#include "ui/UIAchievements.h"

namespace {

// A small list of its own, so the cases do not depend on the game's content.
const char* kScene = R"({"objects": [
  {"id": 1, "name": "Achievements", "components": [
    {"type": "AchievementsBase", "achievementBase": [
      {"title": "Duo", "link": "Duo", "gp_link": "gp_duo", "rus": "Дуэт", "eng": "Duo",
       "rus_desc": "Два дела", "eng_desc": "Two deeds", "platform": "Any",
       "conditions": [{"condition": "Three", "value": 3}, {"condition": "One", "value": 1}]},
      {"title": "Other", "link": "Other", "gp_link": "gp_other", "rus": "Другое", "eng": "Other",
       "platform": "Any", "conditions": [{"condition": "Once", "value": 1}]},
      {"title": "OnPC", "link": "OnPC", "gp_link": "gp_pc", "platform": "PC",
       "conditions": [{"condition": "Once", "value": 1}]},
      {"title": "OnPhone", "link": "OnPhone", "gp_link": "gp_phone", "platform": "Mobile",
       "conditions": [{"condition": "Once", "value": 1}]},
      {"title": "Nothing", "link": "Nothing", "gp_link": "gp_nothing", "platform": "Any", "conditions": []}
    ]},
    {"type": "AchievementManager"}]},
  {"id": 2, "name": "Popup", "components": [{"type": "UIAchievements", "achPanel": 3}]},
  {"id": 3, "name": "Panel", "active": false}
]})";

// Loads the small scene for each case with a recording platform service behind it. The entries
// cover two conditions, one condition, each platform restriction and an empty condition list.
class Achievements : public ::testing::Test {
protected:
    void SetUp() override {
        auto services = std::make_unique<RecordingGamesServices>();
        // Set before the scene loads, so whatever asks during start-up already finds a signed-in
        // player.
        services->script.alreadySignedIn = true;
        // Ownership moves to PlatformServices on the next line, so the raw pointer is taken first.
        // It may be used only while this recorder stays installed.
        games = services.get();
        PlatformServices::Install(std::move(services));
        // The step runs a frame, so the list, the manager and the popup have started before a case
        // reports anything.
        game.LoadSceneText(kScene).Step();
        popup = game.Find<UIAchievements>();
        ASSERT_NE(popup, nullptr);
    }
    // Undoes the global changes of a case: the simulated platform goes back, and a new recorder
    // replaces the one whose script a case may have altered.
    void TearDown() override {
        Device::Reset();
        PlatformServices::Install(std::make_unique<RecordingGamesServices>());
    }
    // Counts exact matches of the recorded call text, so gp_duo is found only as "Unlock gp_duo"
    // and a longer id that merely starts the same way is not counted.
    int Unlocks(const std::string& id) const {
        return int(std::count(games->calls.begin(), games->calls.end(), "Unlock " + id));
    }
    // Looks the panel up by name at every call, which also finds it while it is inactive. The
    // popup pointer from SetUp, by contrast, belongs to the scene loaded there and must not be
    // used after a reload.
    bool PanelShown() { return game.Object("Panel")->activeSelf(); }
    TestGame game;
    RecordingGamesServices* games = nullptr;
    UIAchievements* popup = nullptr;
};

// SetData adds to a counter, and the unlock needs every condition of the entry to reach its value.
// The popup must come from the call that completes the last one, not from an earlier one.
TEST_F(Achievements, SeveralConditionsUnlockOnTheCallThatCompletesTheLast) {
    AchievementManager::SetData("Duo", "Three", 2);
    AchievementManager::SetData("Duo", "One", 1);
    Achievement* duo = AchievementsBase::GetAchievement("Duo");
    ASSERT_NE(duo, nullptr);
    EXPECT_FALSE(duo->unlocked);
    EXPECT_FALSE(PanelShown());
    // Progress is the mean of the conditions' percentages: 2 of 3 gives 66.67 and 1 of 1 gives
    // 100, so the entry stands at 83.33.
    EXPECT_FLOAT_EQ(duo->progress(), (200.f / 3.f + 100.f) / 2.f);
    EXPECT_EQ(Unlocks("gp_duo"), 0);

    // The counter goes from 2 to 7 although 3 would do. The stored value is not clamped, only its
    // share of the progress is.
    AchievementManager::SetData("Duo", "Three", 5);
    EXPECT_TRUE(duo->unlocked);
    EXPECT_TRUE(AchievementManager::IsUnlocked("Duo"));
    EXPECT_EQ(Prefs::GetInt("Duo_Three"), 7);
    EXPECT_FLOAT_EQ(duo->progress(), 100.f) << "a counter past its requirement counts as 100";
    EXPECT_EQ(Unlocks("gp_duo"), 0) << "off the phone no online manager tells the platform";
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(popup->shownLink, "Duo");
    EXPECT_EQ(popup->shownTitle, "Дуэт") << "no language code stored: Russian";
    EXPECT_EQ(popup->shownDescription, "Два дела");
    EXPECT_EQ(popup->shownState, "RiseAchievement");

    // Once the entry is unlocked, SetData leaves the counter alone, so it stays at 7 instead of
    // becoming 8.
    AchievementManager::SetData("Duo", "Three", 1);
    EXPECT_EQ(Prefs::GetInt("Duo_Three"), 7) << "counting stops at the unlock";
    // CheckCondition returns the raw stored count, not a yes or no, and 0 for a link that is not
    // in the list.
    EXPECT_EQ(AchievementManager::CheckCondition("Duo", "Three"), 7);
    EXPECT_EQ(AchievementManager::CheckCondition("Ghost", "Three"), 0);
}

// Reports that match nothing must not leave keys behind in Prefs, because the counters there
// outlive the scene.
TEST_F(Achievements, UnknownLinksEmptyListsAndAMissingManagerChangeNothing) {
    AchievementManager::SetData("Ghost", "Three", 1);
    EXPECT_FALSE(Prefs::HasKey("Ghost_Three"));
    AchievementManager::SetData("Nothing", "Any", 1);
    EXPECT_FALSE(Prefs::HasKey("Nothing_Any")) << "an entry without conditions is never counted";
    // An empty condition list has nothing left to fulfil, hence the unlocked flag, while progress
    // has no conditions to average and must give 0 rather than divide by zero.
    Achievement* nothing = AchievementsBase::GetAchievement("Nothing");
    ASSERT_NE(nothing, nullptr);
    EXPECT_TRUE(nothing->unlocked) << "counts as unlocked once the list is enabled";
    EXPECT_EQ(nothing->progress(), 0.f);
    // Lookup by index covers the scene's five entries, 0 to 4, in list order. Both -1 and 5 fall
    // just outside and give null, and index 1 is the second entry.
    EXPECT_EQ(AchievementsBase::GetAchievement(-1), nullptr);
    EXPECT_EQ(AchievementsBase::GetAchievement(5), nullptr);
    EXPECT_EQ(AchievementsBase::GetAchievement(1)->link, "Other");

    // Only the manager goes; the list stays in the scene. The step lets the destruction take
    // effect before the next report.
    Destroy(game.Find<AchievementManager>());
    game.Step();
    AchievementManager::SetData("Other", "Once", 1);
    EXPECT_FALSE(Prefs::HasKey("Other_Once"));
    // This entry's own flag was true above, yet the answer is false, because IsUnlocked depends on
    // the manager being there.
    EXPECT_FALSE(AchievementManager::IsUnlocked("Nothing"));
}

// The first popup alone would hide at 5 s. The second unlock comes at 3 s and moves the hide to 8
// s, so the panel is still up at 7 s and gone at 8.1 s.
TEST_F(Achievements, ANewerUnlockReplacesThePopupAndRestartsItsFiveSeconds) {
    AchievementManager::SetData("Other", "Once", 1);
    EXPECT_TRUE(PanelShown());
    game.Run(3.0);
    AchievementManager::SetData("OnPC", "Once", 1);
    EXPECT_EQ(popup->shownLink, "OnPC");
    game.Run(4.0);  // 7 s after the first, 4 s after the second
    EXPECT_TRUE(PanelShown()) << "the first popup's hide was cancelled";
    game.Run(1.1);
    EXPECT_FALSE(PanelShown());
}

TEST_F(Achievements, InGamePopupThrowsInsteadOfRising) {
    // The flag chooses the animation state when the popup is shown, so it has to be set before the
    // unlock.
    popup->inGame = true;
    AchievementManager::SetData("Other", "Once", 1);
    EXPECT_EQ(popup->shownState, "ThrowAchievement");
}

// Runs each entry on a matching, a foreign or an unrestricted platform and compares the unlock,
// the stored count and the panel.
TEST_F(Achievements, PlatformDecidesWhereAnAchievementUnlocks) {
    struct Case {
        Platform device;
        const char* link;
        bool unlocks;
    } cases[] = {{Platform::Desktop, "OnPC", true},    {Platform::Desktop, "OnPhone", false},
                 {Platform::Desktop, "Other", true},   {Platform::Android, "OnPC", false},
                 {Platform::Android, "OnPhone", true}, {Platform::Android, "Other", true}};
    for (const auto& c : cases) {
        // Counters would otherwise carry over between rows: "Other" is used on both platforms, and
        // its stored 1 from the desktop row would make it start as already unlocked on Android.
        Prefs::DeleteAll();
        Device::SetPlatform(c.device);
        game.LoadSceneText(kScene).Step();
        AchievementManager::SetData(c.link, "Once", 1);
        // The second report tells the two outcomes apart. If the first one unlocked, counting has
        // stopped at 1; on a foreign platform nothing unlocks and the counter reaches 2.
        AchievementManager::SetData(c.link, "Once", 1);
        std::string what = std::string(Device::PlatformName()) + " " + c.link;
        EXPECT_EQ(AchievementManager::IsUnlocked(c.link), c.unlocks) << what;
        EXPECT_EQ(AchievementsBase::GetAchievement(c.link)->unlocked, c.unlocks) << what;
        EXPECT_EQ(Prefs::GetInt(std::string(c.link) + "_Once"), c.unlocks ? 1 : 2)
            << what << ": counts keep growing";
        // The reload replaced the scene, so the panel is fetched from the new one.
        EXPECT_EQ(game.Object("Panel")->activeSelf(), c.unlocks) << what;
    }
}

// A list that starts up works out its flags from the counters in Prefs. That pass only sets flags:
// it shows no popup and sends nothing to the platform.
TEST_F(Achievements, ARestartedListRecountsSilently) {
    Device::SetPlatform(Platform::Desktop);
    // On the desktop this meets the requirement of 1 but cannot unlock a Mobile entry, so the
    // stored count is complete while the flag stays false.
    AchievementManager::SetData("OnPhone", "Once", 1);
    EXPECT_FALSE(AchievementsBase::GetAchievement("OnPhone")->unlocked);
    game.LoadSceneText(kScene).Step();
    EXPECT_TRUE(AchievementsBase::GetAchievement("OnPhone")->unlocked)
        << "the start-up test has no platform test";
    // After the reload the entry's flag and the manager's answer differ: IsUnlocked still says no
    // for an entry of another platform.
    EXPECT_FALSE(AchievementManager::IsUnlocked("OnPhone"));
    EXPECT_FALSE(game.Object("Panel")->activeSelf());
    EXPECT_EQ(Unlocks("gp_phone"), 0);
}

// The flag and the popup are local and do not wait for the platform's sign-in, so a player who is
// not signed in still sees the achievement.
TEST_F(Achievements, RefusedPlatformUnlockIsDropped) {
    // This works after loading because games points at the installed recorder itself.
    games->script.alreadySignedIn = false;
    AchievementManager::SetData("Other", "Once", 1);
    EXPECT_TRUE(AchievementsBase::GetAchievement("Other")->unlocked);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(Unlocks("gp_other"), 0);
}

// SetStrongData overwrites the counter where SetData adds to it: 3 followed by 2 leaves 2, not 5.
// It can lower a count as well as raise it.
TEST_F(Achievements, StrongDataSetsAndCleanAllForgets) {
    AchievementManager::SetStrongData("Duo", "Three", 3);
    AchievementManager::SetStrongData("Duo", "Three", 2);
    EXPECT_EQ(Prefs::GetInt("Duo_Three"), 2);
    // "One" is now complete, but "Three" is back at 2, so only the next call, which sets it to 3,
    // completes the entry.
    AchievementManager::SetStrongData("Duo", "One", 1);
    AchievementManager::SetStrongData("Duo", "Three", 3);
    EXPECT_TRUE(AchievementsBase::GetAchievement("Duo")->unlocked);
    // Clears both the stored counters and the flags in memory. Clearing only one side would leave
    // them contradicting each other until the next load.
    AchievementsBase::CleanAll();
    EXPECT_EQ(Prefs::GetInt("Duo_Three"), 0);
    EXPECT_FALSE(AchievementsBase::GetAchievement("Duo")->unlocked);
    // Forcing an unlock also fills the counter, here with the required 1, so a list that recounts
    // from Prefs reaches the same result.
    AchievementsBase::GetAchievement("Other")->SetAsUnlocked();
    EXPECT_EQ(Prefs::GetInt("Other_Once"), 1);
}

// Both types are looked up through static calls, so a scene may hold only one of each. The extra
// steps give the surplus components time to be removed before they are counted.
TEST_F(Achievements, ASecondListOrManagerRemovesItself) {
    game.LoadSceneText(R"({"objects": [
      {"name": "A", "components": [{"type": "AchievementsBase", "listFile": ""}, {"type": "AchievementManager"}]},
      {"name": "B", "components": [{"type": "AchievementsBase", "listFile": ""}, {"type": "AchievementManager"}]}]})");
    game.Step(2);
    EXPECT_EQ(game.FindAll<AchievementsBase>().size(), 1u);
    EXPECT_EQ(game.FindAll<AchievementManager>().size(), 1u);
}

// The development scene's popup: its widgets show the unlocked achievement in the stored language.
TEST(AchievementPopup, WidgetsShowTheAchievementInTheCurrentLanguage) {
    struct Case {
        const char* code;
        const char* link;
        const char* condition;
    } cases[] = {
        {"fr", "Buy", "Buy_001"},  // a table code: its translation slot
        {"ru", "Cake", "Sildracake_001"},
        {"en", "Men", "Menu"},
    };
    for (const auto& c : cases) {
        TestGame game;
        Prefs::SetInt("firstLoad", 100);
        // The language is stored before the scene loads, so the popup finds it whenever it reads
        // the code.
        Prefs::SetString("gameLangStr", c.code);
        game.LoadScene("snapshot_test").Step();
        auto* titleText = game.Object("Title")->GetComponent<Text>();
        auto* descriptionText = game.Object("Description")->GetComponent<Text>();
        auto* icon = game.Object("Icon")->GetComponent<Image>();
        ASSERT_TRUE(titleText && descriptionText && icon);
        EXPECT_FALSE(game.Object("Achievement Panel")->activeSelf());

        AchievementManager::SetData(c.link, c.condition, 1);
        const Achievement* a = AchievementsBase::GetAchievement(c.link);
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->unlocked) << c.link;
        std::string code = c.code;
        // Russian and English have fields of their own, and the other languages sit in the two
        // translation arrays. French is slot 1 in both, so title and description must use the same
        // index.
        std::string wantTitle = code == "ru" ? a->rus : code == "en" ? a->eng : a->Translastes[1];
        std::string wantDesc = code == "ru"   ? a->rus_desc
                               : code == "en" ? a->eng_desc
                                              : a->TranslastesDesc[1];
        EXPECT_TRUE(game.Object("Achievement Panel")->activeSelf()) << c.link;
        EXPECT_EQ(titleText->text, wantTitle) << c.code;
        EXPECT_EQ(descriptionText->text, wantDesc) << c.code;
        // An unknown sprite name shows up as a shape of kind Missing, so the kind is checked
        // before the colour means anything.
        const SpriteShape& shape = Sprites::Find(icon->sprite);
        EXPECT_NE(shape.kind, SpriteShape::Kind::Missing) << icon->sprite;
        EXPECT_EQ(shape.fill, a->icon.color) << "the icon is drawn in the achievement's colour";
        // The message operand is evaluated only when the check fails, so front() is never called
        // on an empty log.
        EXPECT_TRUE(game.logs().empty()) << game.logs().front();
    }
}

// The game's list: every link and condition the game reports, with its texts, icons and platform ids.
TEST(AchievementList, CoversEveryReportedPairWithAllTexts) {
    std::vector<Achievement> list = AchievementsBase::ReadList("achievements.json");
    // With an empty list every loop below would pass without checking anything.
    ASSERT_FALSE(list.empty());
    std::set<std::string> links, ids;
    for (const Achievement& a : list) {
        // insert() reports false in second when the value was already there. Links must be unique
        // because they are the lookup key and the first part of the Prefs key.
        EXPECT_TRUE(links.insert(a.link).second) << "duplicate link " << a.link;
        EXPECT_TRUE(ids.insert(a.gp_link).second) << "duplicate platform id " << a.gp_link;
        EXPECT_FALSE(a.gp_link.empty()) << a.link;
        EXPECT_FALSE(a.rus.empty() || a.eng.empty() || a.rus_desc.empty() || a.eng_desc.empty()) << a.link;
        // Both translation arrays are checked over the same 13 slots, so a language cannot have a
        // title without a description.
        for (size_t i = 0; i < 13; ++i) {
            EXPECT_FALSE(a.Translastes[i].empty()) << a.link << " title slot " << i;
            EXPECT_FALSE(a.TranslastesDesc[i].empty()) << a.link << " description slot " << i;
        }
        EXPECT_FALSE(a.icon.shape.empty()) << a.link;
        EXPECT_FALSE(a.conditions.empty()) << a.link;
        // Counters start at 0, so a requirement must be above that for the entry to need at least
        // one report.
        for (const auto& c : a.conditions) EXPECT_GT(c.value, 0) << a.link << " " << c.condition;
    }
    // Looks for the pair, not for the condition alone, because a condition can belong to several
    // links: DeathSildra counts for both DeathAll and SildraDeath.
    auto has = [&](const std::string& link, const std::string& condition) {
        for (const Achievement& a : list)
            if (a.link == link)
                for (const auto& c : a.conditions)
                    if (c.condition == condition) return true;
        return false;
    };
    // Pairs of link and condition. A link with several conditions has a row for each, as Harder
    // does with six, so dropping one condition from the list file is noticed.
    std::vector<std::pair<std::string, std::string>> reported = {{"DeathAll", "DeathSildra"},
                                                                 {"DeathAll", "DeathTalvek"},
                                                                 {"DeathAll", "DeathKorvel"},
                                                                 {"SildraDeath", "DeathSildra"},
                                                                 {"TalvekDeath", "DeathTalvek"},
                                                                 {"Sadist", "Sad_001"},
                                                                 {"TVE_001", "Yklonenee"},
                                                                 {"SildraEvasion", "EvasionCounter"},
                                                                 {"otragenee", "OTR_001"},
                                                                 {"Sam_001", "Samaster"},
                                                                 {"Buy", "Buy_001"},
                                                                 {"Cake", "Sildracake_001"},
                                                                 {"Useses", "Heal_001"},
                                                                 {"Useses", "Energy_001"},
                                                                 {"Useses", "Immortal_001"},
                                                                 {"Ach_001", "Beginner"},
                                                                 {"Ach_002", "Lovercoins"},
                                                                 {"Ach_003", "ExpertCoin"},
                                                                 {"AllAchievements", "Times"},
                                                                 {"Lovers", "Los_001"},
                                                                 {"drunk", "drunk_001"},
                                                                 {"secretzone", "secretzone_001"},
                                                                 {"FinderSword", "Sword_001"},
                                                                 {"Harder", "Eyse_001"},
                                                                 {"Harder", "Eyse_002"},
                                                                 {"Harder", "Eyse_003"},
                                                                 {"Harder", "Hard_001"},
                                                                 {"Harder", "Hard_002"},
                                                                 {"Harder", "Hard_003"},
                                                                 {"Com", "Com_001"},
                                                                 {"Men", "Menu"},
                                                                 {"Gamer", "GamerCounter"},
                                                                 {"helprazrab", "Hel_001"},
                                                                 {"historywin", "His_001"},
                                                                 {"credits", "credit_001"}};
    // The condition number runs one ahead of the link number, since Com_001 belongs to plain Com:
    // k = 1 gives Com1 with Com_002, and k = 18 gives Com18 with Com_019.
    for (int k = 1; k <= 18; ++k) {
        char condition[16];
        std::snprintf(condition, sizeof condition, "Com_0%02d", k + 1);
        reported.emplace_back("Com" + std::to_string(k), condition);
    }
    for (const auto& [link, condition] : reported)
        EXPECT_TRUE(has(link, condition)) << link << " " << condition;
    // The odd call sites' forms are not in the list; those callers use the forms above.
    for (const char* odd : {"Yklonenee", "Hel_001", "Useses2"}) EXPECT_EQ(links.count(odd), 0u) << odd;
}

// A component with no entries in the scene reads the game's list instead, so finding "Gamer" shows
// that the file was loaded, and the empty log that it loaded without complaint.
TEST(AchievementList, TheSceneHolderFillsItselfFromTheListFile) {
    TestGame game;
    game.LoadSceneText(R"({"objects": [{"name": "A", "components": [{"type": "AchievementsBase"}]}]})")
        .Step();
    ASSERT_NE(AchievementsBase::GetAchievement("Gamer"), nullptr);
    EXPECT_TRUE(game.logs().empty());
}

}  // namespace
