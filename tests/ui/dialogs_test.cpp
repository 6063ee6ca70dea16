/*
 * Plays talks, quizzes and answer menus in a running game, driving them with held keys, button
 * presses and direct calls, then reads scene objects and static flags back. A talk passes through
 * the queue of UIDialogs, whose frames become UIDialogFrame bubbles or open the answer menu, while
 * UIPortretDialogs runs the quiz with its own enabled flag. Hero locks, lamps and doors show which
 * events have fired. The steps inside a test build on each other, since each stage needs the state
 * the last one left. Tests of typing pace and placement watch the bubbles over many frames.
 */
#include <gtest/gtest.h>

#include <set>

#include "TestGame.h"
#include "hero/Character.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "ui/UIDialogContext.h"
#include "ui/UIDialogFrame.h"
#include "ui/UIDialogs.h"
#include "ui/UIPortretDialogs.h"

namespace {
// A missing object counts as inactive too, so a false result does not prove that the object
// exists.
bool Active(TestGame& g, const std::string& name) {
    GameObject* o = g.Object(name);
    return o && o->activeSelf();
}
// Writes only the stored preferences, so callers use it before the bubble under test appears. In
// these tests the id is 1 for Russian and 0 for the other codes.
void SetLanguage(const std::string& code, int id) {
    Prefs::SetInt("firstLoad", 100);  // past the first run, whose defaults would say "ru"
    Prefs::SetString("gameLangStr", code);
    Prefs::SetInt("gameLang", id);
}
// The assertion leaves only this helper: with a missing object the failure is recorded, but the
// calling test goes on to its next line.
void Click(TestGame& g, const std::string& path) {
    GameObject* o = g.Object(path);
    ASSERT_TRUE(o) << path;
    o->GetComponent<Button>()->Press();
}
}  // namespace

// The whole level as a player meets it: bubbles, the answer menu, the quiz passed, then the rematch failed.
TEST(DialogsLevel, BubblesMenuAndQuiz) {
    TestGame game("dialogs_test");
    Character* hero = game.Find<Character>();
    ASSERT_TRUE(hero);
    game.Hold("D");
    // The key stays down until the hero has walked into the zone, so the test depends on reaching
    // it and not on an exact walking time.
    ASSERT_TRUE(game.RunUntil([&] { return UIDialogs::isEnabled(); }, 300))
        << "the talk zone queues the bubbles";
    game.Release("D");
    ASSERT_TRUE(game.RunUntil([&] { return hero->lockPlayer; }, 60)) << "the first bubble holds the hero";
    auto* bubble = game.Find<UIDialogFrame>();
    ASSERT_TRUE(bubble);
    // The two waits of three seconds split the talk: the first ends after the second bubble has
    // fired its event but before the menu opens, the next one ends with the menu up.
    game.Run(3.0);
    EXPECT_FALSE(hero->lockPlayer) << "the second bubble lets him go";
    EXPECT_TRUE(Active(game, "Bridge")) << "and lowers the bridge";
    EXPECT_FALSE(Active(game, "Canvas/Answer Menu/Answer Window"));
    game.Run(3.0);
    ASSERT_TRUE(Active(game, "Canvas/Answer Menu/Answer Window")) << "the third frame asks";
    EXPECT_FALSE(UIDialogs::isEnabled()) << "the queue is empty once the last frame fired";
    EXPECT_EQ(game.Object("Canvas/Answer Menu/Answer Window/Answer List")->transform()->childCount(), 2);
    EXPECT_FALSE(Active(game, "Gate Open"));
    Click(game, "Canvas/Answer Menu/Answer Window/Answer List/Answer Button");
    EXPECT_TRUE(Active(game, "Gate Open")) << "the answer's event fires on the click";
    EXPECT_FALSE(Active(game, "Canvas/Answer Menu/Answer Window"));

    // The quiz: a replica, two questions, a last replica.
    game.Hold("D");
    ASSERT_TRUE(game.RunUntil([&] { return UIPortretDialogs::isEnabled; }, 300));
    game.Release("D");
    EXPECT_TRUE(hero->lockPlayer);
    auto* screen = game.Find<UIPortretDialogs>();
    // An answer given to a replica must change nothing, so all four parts (replica, two questions,
    // closing replica) are still there.
    screen->AnswerID(0);
    EXPECT_EQ(screen->dialogParts.size(), 4u) << "no answer to a replica";
    screen->SkipNext();
    ASSERT_TRUE(screen->isQuestion);
    // Skipping works on replicas alone. If it passed a question, the quiz could be finished
    // without answering.
    screen->SkipNext();
    EXPECT_TRUE(screen->isQuestion) << "a question waits for its answer";
    // Both indexes are right answers, and the second one fires the win event at once. The end
    // event is separate and comes only when the closing replica is skipped, which also frees the
    // hero.
    screen->AnswerID(0);  // ice melts
    screen->AnswerID(1);  // eight legs
    EXPECT_TRUE(Active(game, "Win Door Open")) << "the last right answer wins";
    EXPECT_FALSE(Active(game, "Quiz Done Lamp")) << "the end waits for the last replica";
    screen->SkipNext();
    EXPECT_TRUE(Active(game, "Quiz Done Lamp"));
    EXPECT_FALSE(UIPortretDialogs::isEnabled);
    EXPECT_FALSE(hero->lockPlayer);

    // The rematch holds the hero first, then opens; a wrong answer loses without the end event.
    game.Find<Character>()->transform()->SetPosition({16.5f, 0.6f, 0});
    // Two waits check the order: at the first moment of the lock the dialog must still be closed,
    // and only then may it open.
    ASSERT_TRUE(game.RunUntil([&] { return hero->lockPlayer; }, 120));
    EXPECT_FALSE(UIPortretDialogs::isEnabled) << "the dialog opens after the wait";
    ASSERT_TRUE(game.RunUntil([&] { return UIPortretDialogs::isEnabled; }, 60));
    screen->SkipNext();
    // Pressing the real button, unlike the AnswerID calls above, also covers the link from the
    // button to its answer. The lamp was lit by the first quiz, so a second toggle would turn it
    // off and show that the end event had fired.
    Click(game, "Canvas/Portrait Dialog/Panel/Left Side/Answers/Answer 1");  // stone
    EXPECT_TRUE(Active(game, "Spikes"));
    EXPECT_TRUE(Active(game, "Quiz Done Lamp")) << "the lose road does not toggle the end lamp again";
    EXPECT_FALSE(UIPortretDialogs::isEnabled);
    EXPECT_FALSE(hero->lockPlayer);
}

// The typed label and its pauses: four steps after a plain character, nine after a comma.
TEST(SpeechBubble, TypingPaceAndLanguages) {
    // The expected labels end in two spaces after the typed part, both while typing and when the
    // line is complete.
    struct Case {
        const char* code;
        int id;
        std::string first;  // the label after the first character
        std::string full;
    } cases[] = {
        {"ru", 1, "С  ", "Стой, путник!  "},
        {"en", 0, "S  ", "Stop, traveller!  "},
        {"zh", 0, "站  ", "站住，旅人！  "},
        {"xx", 0, "", ""},  // a code outside the table types nothing
    };
    // Each row gets a new game, because the language has to be stored before its bubble is made
    // and the talk must start from the beginning.
    for (const auto& c : cases) {
        TestGame game("dialogs_test");
        SetLanguage(c.code, c.id);
        // Placing the hero near the zone skips the walk, so the bubble is caught on the frame it
        // appears, with one character typed.
        game.Find<Character>()->transform()->SetPosition({2.9f, 0.6f, 0});
        ASSERT_TRUE(game.RunUntil([&] { return game.Find<UIDialogFrame>() != nullptr; }, 120)) << c.code;
        // The Ref can be tested after the bubble is destroyed, which the empty row below relies
        // on; a raw pointer would still look set.
        Ref<UIDialogFrame> bubble = game.Find<UIDialogFrame>();
        EXPECT_EQ(bubble->dialog->text, c.first) << c.code;
        game.Run(2);
        if (c.full.empty()) {
            EXPECT_FALSE(bubble) << "an empty bubble goes after a second";
            continue;
        }
        ASSERT_TRUE(bubble) << c.code;
        EXPECT_EQ(bubble->dialog->text, c.full) << c.code;
    }
    // Compensation keeps every language near the Russian time.
    float ru = UIDialogFrame::CalculateSpeachTime("Стой, путник!");
    // Four letters at 0.05, the comma at 0.15, the space at 0.10, six letters at 0.05 and the
    // exclamation mark at 0.15 add up to 0.90; times 1.5 that gives 1.35 s.
    EXPECT_FLOAT_EQ(ru, 1.5f * (0.05f * 4 + 0.15f + 0.10f + 0.05f * 6 + 0.15f));
    EXPECT_FLOAT_EQ(UIDialogFrame::Compensation("ab", "ab"), 100.f);
}

// Measures the typing rhythm in a scene holding just an anchor and the dialog queue, so no level
// event can disturb the count.
TEST(SpeechBubble, StepsBetweenCharacters) {
    TestGame game;
    game.LoadSceneText(R"({"objects": [
      {"id": 1, "name": "Anchor"},
      {"id": 2, "name": "Bubbles", "components": [{"type": "UIDialogs", "framePref": "templates/ui/SpeechBubble"}]}
    ]})");
    SetLanguage("ru", 1);
    DialogFrame f;
    f.time = 0.02f;
    f.text_rus = "ab,cd";
    f.text_eng = "x";
    // This frame has no point yet. It must still leave the queue, otherwise a talk without a
    // speaker would block the ones after it.
    UIDialogs::Create(nullptr, {f});
    EXPECT_TRUE(UIDialogs::isEnabled());
    // Without an anchor the frame is consumed and shows nothing.
    game.Step(3);
    EXPECT_FALSE(UIDialogs::isEnabled());
    EXPECT_EQ(game.Find<UIDialogFrame>(), nullptr);

    f.point = game.Object("Anchor")->transform();
    UIDialogs::Create(nullptr, {f});
    // The cast only gives the variable its pointer type; the condition below fills it on the step
    // when the bubble appears.
    auto* bubble = static_cast<UIDialogFrame*>(nullptr);
    ASSERT_TRUE(game.RunUntil([&] { return (bubble = game.Find<UIDialogFrame>()) != nullptr; }, 10));
    // The first text is already on the label here, so five characters give five texts and four
    // gaps. Gap 0 lies between \"a\" and \"ab\", gap 2 between \"ab,\" and \"ab,c\".
    std::vector<std::string> seen{bubble->dialog->text};
    std::vector<int> steps;
    int n = 0;
    // The count restarts at each new character, so the limit of 200 frames applies to one gap and
    // not to the whole line.
    while (seen.size() < 5 && n < 200) {
        game.engine().Frame(0.02);
        ++n;
        if (bubble->dialog->text != seen.back()) {
            seen.push_back(bubble->dialog->text);
            steps.push_back(n);
            n = 0;
        }
    }
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0], 4) << "after a plain character";
    EXPECT_EQ(steps[2], 9) << "after a comma";
    EXPECT_EQ(seen.back(), "ab,cd  ");
}

// The hermit's talk as a player walks into it: whatever the timing of the lines, at most one bubble a speaker
// and no bubble drawn over another.
TEST(SpeechBubble, OneBubbleASpeakerAndNoneOverAnother) {
    TestGame game;
    game.LoadScene("forest").Step(2);
    game.Hold("D");
    ASSERT_TRUE(game.RunUntil([&] { return UIDialogs::isEnabled(); }, 900)) << "the hermit starts talking";
    game.Release("D");
    // Strict comparisons let rectangles share an edge: one from 0 to 10 and another from 10 to 20
    // do not overlap.
    auto overlap = [](const UIRect& a, const UIRect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    std::set<std::string> seen;
    for (int frame = 0; frame < 60 * 16; ++frame) {
        game.Step(1);
        std::vector<UIDialogFrame*> shown = game.FindAll<UIDialogFrame>();
        // The English text serves as the key of a line, whatever language the label shows.
        for (auto* b : shown) seen.insert(b->frame.text_eng);
        for (size_t i = 0; i < shown.size(); ++i)
            for (size_t j = i + 1; j < shown.size(); ++j) {
                const UIDialogFrame& a = *shown[i];
                const UIDialogFrame& b = *shown[j];
                // The anchor stands for the speaker, so two bubbles with the same point mean one
                // speaker talking twice at once.
                EXPECT_NE(a.frame.point.get(), b.frame.point.get())
                    << "frame " << frame << ": \"" << a.frame.text_eng << "\" and \"" << b.frame.text_eng
                    << "\"";
                EXPECT_FALSE(overlap(a.rect->screenRect(), b.rect->screenRect()))
                    << "frame " << frame << ": \"" << a.frame.text_eng << "\" over \"" << b.frame.text_eng
                    << "\"";
            }
        // Stops at the first bad frame, as the same overlap would otherwise be reported again for
        // each frame it lasts.
        if (::testing::Test::HasFailure()) break;
    }
    // Each line was still shown: replacing a bubble does not skip the next ones.
    EXPECT_TRUE(seen.count("They went to the caves."));
    EXPECT_TRUE(seen.count("I will catch them."));
}

// The answer the keys are on looks chosen; the other does not, and the look follows the keys.
TEST(AnswerMenu, TheSelectedAnswerStandsOutAndFollowsTheKeys) {
    TestGame game("dialogs_test");
    game.Hold("D");
    ASSERT_TRUE(game.RunUntil([&] { return UIDialogs::isEnabled(); }, 300));
    game.Release("D");
    ASSERT_TRUE(game.RunUntil([&] { return Active(game, "Canvas/Answer Menu/Answer Window"); }, 600));
    game.Step(2);
    Transform* list = game.Object("Canvas/Answer Menu/Answer Window/Answer List")->transform();
    ASSERT_EQ(list->childCount(), 2);
    // Reads the tint anew on each call, so the same lambda serves before and after the key press.
    auto tint = [&](int i) { return list->children()[size_t(i)]->gameObject()->GetComponent<Image>()->tint; };
    auto focused = [&] { return EventSystem::currentSelectedGameObject(); };
    ASSERT_EQ(focused(), list->children()[0]->gameObject()) << "the menu opens on its first answer";
    EXPECT_NE(tint(0), tint(1));
    // The colour itself is not fixed by the test: whatever marks the first answer must pass to the
    // second and leave the first.
    Color chosen = tint(0);
    game.Tap("DownArrow").Step(2);
    ASSERT_EQ(focused(), list->children()[1]->gameObject());
    EXPECT_EQ(tint(1), chosen);
    EXPECT_NE(tint(0), chosen);
}
