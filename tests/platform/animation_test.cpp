/*
 * Drives an Animator through whole game frames and checks the state, sprite, events and field
 * values that come out. Most tests build a Hero, which defines a controller from JSON, loads a
 * scene that uses it and keeps pointers to the animator and two probes. A test then sets
 * parameters or calls Play, steps the game, and reads the animator or what the probes recorded. A
 * request takes effect in the animator's own update, so a Step has to come between asking and
 * checking. The last two tests cover controller data that is refused or absent.
 */
#include <gtest/gtest.h>

#include "TestGame.h"
#include "platform/animation/Animator.h"

namespace {
// Stands in for a renderer and a panel: fields the controllers set by name, operations events call.
class AnimProbe : public Behaviour {
public:
    std::string sprite;
    // Starts outside the 0 to 1 range of the tweens, so a tween that never writes the field cannot
    // pass the check for a value above 0.
    float alpha = -1;
    // Grows in step with callTimes: Record appends to both, so the same index in each describes
    // one call.
    std::vector<std::string> calls;
    std::vector<float> callTimes;  // the state's normalized time when called
    bool playedSeenInUpdate = false, playedSeenInLate = false;
    // The state to ask for in the next Update. While it is empty, Update and LateUpdate do
    // nothing.
    std::string playInUpdate;

    void Step(int foot) { Record("Step" + std::to_string(foot)); }
    void Mark() { Record("Mark"); }
    void Say(const std::string& s) { Record("Say " + s); }

    void Update() override {
        if (playInUpdate.empty()) return;
        GetComponent<Animator>()->Play(playInUpdate);
        // Reads the state straight after Play, in the same callback. The animator has not updated
        // yet, so this is expected to stay false.
        playedSeenInUpdate = GetComponent<Animator>()->IsName(playInUpdate);
    }
    void LateUpdate() override {
        if (playInUpdate.empty()) return;
        playedSeenInLate = GetComponent<Animator>()->IsName(playInUpdate);
        // Cleared here and not in Update, so both callbacks of one frame see the same name. Left
        // set, it would call Play again on each frame.
        playInUpdate.clear();
    }

    // These strings are the link to the JSON: "sprite" is named by the controller's spriteTarget,
    // "alpha" by the panel's tweens, and the three methods by events.
    static void Reflect(Fields<AnimProbe>& f) {
        f("sprite", &AnimProbe::sprite);
        f("alpha", &AnimProbe::alpha);
        f.Method("Step", &AnimProbe::Step);
        f.Method("Mark", &AnimProbe::Mark);
        f.Method("Say", &AnimProbe::Say);
    }

private:
    void Record(const std::string& c) {
        calls.push_back(c);
        // Reads the Animator on the probe's own object. In kScene the hero has one and the
        // graphics child does not, so this relies on events arriving at the hero.
        callTimes.push_back(GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).normalizedTime);
    }
};
REGISTER_COMPONENT(AnimProbe);

// Idle comes first and is where the hero starts. Run has four frames at 10 fps, so one lap lasts
// 0.4 s. Hurt does not loop, can be entered from any state, and has its last event exactly at its
// 0.5 s end. Fall and Dash have no transitions of their own, so a test that reaches them stays
// there. "grounded" defaults to true because Idle would otherwise leave for Fall at once.
const char* kHero = R"({
  "parameters": [{"name": "state", "type": "int"}, {"name": "grounded", "type": "bool", "default": true},
                 {"name": "hurt", "type": "trigger"}, {"name": "speed", "type": "float"}],
  "spriteTarget": {"child": "graphics", "component": "AnimProbe", "field": "sprite"},
  "states": [
    {"name": "Idle", "length": 1, "frames": [{"time": 0, "sprite": "idle"}],
     "transitions": [{"to": "Run", "conditions": [{"parameter": "state", "mode": "Equals", "value": 1}]},
                     {"to": "Fall", "conditions": [{"parameter": "grounded", "mode": "IfNot"}]},
                     {"to": "Dash", "conditions": [{"parameter": "speed", "mode": "Greater", "value": 5}]}]},
    {"name": "Run", "fps": 10, "frames": [{"sprite": "run1"}, {"sprite": "run2"}, {"sprite": "run3"}, {"sprite": "run4"}],
     "events": [{"time": 0.0, "function": "Step", "int": 0}, {"time": 0.2, "function": "Step", "int": 1}],
     "transitions": [{"to": "Idle", "conditions": [{"parameter": "state", "mode": "NotEqual", "value": 1}]}]},
    {"name": "Fall", "length": 1, "frames": [{"time": 0, "sprite": "fall"}]},
    {"name": "Dash", "length": 1, "frames": [{"time": 0, "sprite": "dash"}]},
    {"name": "Hurt", "length": 0.5, "loop": false, "frames": [{"time": 0, "sprite": "hurt"}],
     "events": [{"time": 0.1, "function": "Mark"}, {"time": 0.3, "function": "Say", "string": "ouch"},
                {"time": 0.5, "function": "Step", "int": 9}],
     "transitions": [{"to": "Idle", "exitTime": 1}]}
  ],
  "anyState": [{"to": "Hurt", "conditions": [{"parameter": "hurt"}]}]
})";

// Both objects carry an AnimProbe, which lets a test tell the target of the sprite (the child)
// from the target of the events (the hero).
const char* kScene = R"({"objects": [{"name": "Hero", "components": [
    {"type": "Animator", "controller": "test_hero"}, {"type": "AnimProbe"}],
  "children": [{"name": "graphics", "components": [{"type": "AnimProbe"}]}]}]})";

struct Hero {
    TestGame game;
    Animator* anim = nullptr;
    AnimProbe* probe = nullptr;     // on the hero: receives events
    AnimProbe* graphics = nullptr;  // on the child: shows the sprite
    Hero() {
        // The controller is defined before the scene loads, since the scene's Animator refers to
        // it by the name "test_hero".
        AnimatorController::Define("test_hero", json::parse(kHero));
        game.LoadSceneText(kScene);
        anim = game.Object("Hero")->GetComponent<Animator>();
        probe = game.Object("Hero")->GetComponent<AnimProbe>();
        graphics = game.Object("Hero/graphics")->GetComponent<AnimProbe>();
    }
};
}  // namespace

TEST(Animator, PlayInUpdateIsCurrentByLateUpdateNotBefore) {
    Hero h;
    // The first frame settles the hero in its default state, so the later change can come only
    // from the probe's Play.
    h.game.Step();
    EXPECT_TRUE(h.anim->IsName("Idle"));
    EXPECT_EQ(h.graphics->sprite, "idle");
    h.probe->playInUpdate = "Fall";
    h.game.Step();
    EXPECT_FALSE(h.probe->playedSeenInUpdate);
    EXPECT_TRUE(h.probe->playedSeenInLate);
    EXPECT_EQ(h.graphics->sprite, "fall");
    // A state also answers to its name with the layer in front.
    EXPECT_TRUE(h.anim->IsName("Base Layer.Fall"));
}

TEST(Animator, ParameterTransitions) {
    // One change to the parameters and the state expected one frame later. The cases that expect
    // Idle sit next to a condition without meeting it: 2 does not equal 1, and a speed of 5 is not
    // greater than 5.
    struct Case {
        const char* name;
        std::function<void(Animator&)> set;
        const char* expect;
    } cases[] = {
        {"int equals", [](Animator& a) { a.SetInteger("state", 1); }, "Run"},
        {"int other value", [](Animator& a) { a.SetInteger("state", 2); }, "Idle"},
        {"bool IfNot", [](Animator& a) { a.SetBool("grounded", false); }, "Fall"},
        {"float greater", [](Animator& a) { a.SetFloat("speed", 6); }, "Dash"},
        {"float not greater", [](Animator& a) { a.SetFloat("speed", 5); }, "Idle"},
        {"trigger from any state", [](Animator& a) { a.SetTrigger("hurt"); }, "Hurt"},
        {"reset trigger",
         [](Animator& a) {
             a.SetTrigger("hurt");
             a.ResetTrigger("hurt");
         },
         "Idle"},
    };
    for (const auto& c : cases) {
        // A new hero for each case, because a state or parameter left by one case would decide the
        // next.
        Hero h;
        h.game.Step();
        c.set(*h.anim);
        EXPECT_TRUE(h.anim->IsName("Idle")) << c.name << ": nothing changes before the animator update";
        h.game.Step();
        EXPECT_EQ(h.anim->GetCurrentAnimatorStateInfo(0).name, c.expect) << c.name;
    }
}

TEST(Animator, TriggerIsConsumedAndExitTimeReturns) {
    Hero h;
    h.game.Step();
    h.anim->SetTrigger("hurt");
    h.game.Step();
    ASSERT_TRUE(h.anim->IsName("Hurt"));
    EXPECT_FALSE(h.anim->GetBool("hurt")) << "the transition used the trigger up";
    // 0.5 s at 1/60 s a frame: Hurt ends after 30 frames, then its exit-time transition leaves it.
    h.game.Step(29);
    EXPECT_TRUE(h.anim->IsName("Hurt"));
    // Together the two checks pin the exit down: still in Hurt 29 frames after the entering one,
    // back in Idle by the 31st.
    h.game.Step(2);
    EXPECT_TRUE(h.anim->IsName("Idle"));
    EXPECT_EQ(h.graphics->sprite, "idle");
}

TEST(Animator, FramesFollowTimeAndLoop) {
    Hero h;
    h.anim->SetInteger("state", 1);  // else Run hands back to Idle
    h.anim->Play("Run");
    std::vector<std::string> seen;
    // 30 frames make 0.5 s, and each sprite lasts 0.1 s. The lap ends at 0.4 s, run1 shows again,
    // and the last step lands on 0.5 s, where the second run2 begins.
    for (int i = 0; i < 30; ++i) {
        h.game.Step();
        // Repeats in a row are dropped, so the list holds the order of the sprites and not how
        // many frames each was shown.
        if (seen.empty() || seen.back() != h.graphics->sprite) seen.push_back(h.graphics->sprite);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"run1", "run2", "run3", "run4", "run1", "run2"}));
    // The normalized time of a looping state keeps counting past 1: 0.5 s of a 0.4 s lap gives
    // 1.25.
    EXPECT_NEAR(h.anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 30.f / 60.f / 0.4f, 1e-3f);
}

TEST(Animator, EventsFireByNameAtTheirTimesWithArguments) {
    Hero h;
    h.game.Step();
    h.anim->Play("Hurt");
    // 40 frames are about 0.67 s, past the end of Hurt, so the event at 0.5 s must fire before the
    // exit transition takes the state away.
    h.game.Step(40);
    EXPECT_EQ(h.probe->calls, (std::vector<std::string>{"Mark", "Say ouch", "Step9"}));
    ASSERT_EQ(h.probe->callTimes.size(), 3u);
    // Multiplying by Hurt's length of 0.5 s turns normalized time back into seconds. An event
    // fires on the frame that reaches its time, so it may be up to one frame late.
    EXPECT_NEAR(h.probe->callTimes[0] * 0.5f, 0.1f, 1.f / 60 + 1e-4f);
    EXPECT_NEAR(h.probe->callTimes[1] * 0.5f, 0.3f, 1.f / 60 + 1e-4f);
    EXPECT_TRUE(h.graphics->calls.empty()) << "events go to the animator's object";
}

TEST(Animator, LargeDeltaSkippingFramesStillFiresEveryEvent) {
    Hero h;
    h.game.Step();
    h.anim->Play("Hurt");
    h.game.Step();  // enters Hurt
    // Drops whatever the entering frame recorded, so the list below comes from the one large step.
    h.probe->calls.clear();
    h.anim->speed = 60;  // one frame now covers a whole second of animation
    // The step runs past the end of Hurt, yet its three events must still arrive, in time order
    // and including the one at the very end.
    h.game.Step();
    EXPECT_EQ(h.probe->calls, (std::vector<std::string>{"Mark", "Say ouch", "Step9"}));

    Hero loop;
    loop.anim->Play("Run");
    loop.game.Step();  // Step0 at time 0 fires on entry
    loop.probe->calls.clear();
    loop.anim->speed = 0.8f * 60;  // 0.8 s of a 0.4 s loop in one frame: two laps
    // The clock stands about 1/60 s into the lap, so the jump crosses 0.2, 0.4, 0.6 and 0.8 s:
    // Step1, Step0, Step1, Step0.
    loop.game.Step();
    EXPECT_EQ(loop.probe->calls.size(), 4u) << "Step0 and Step1 of each lap";
}

TEST(Animator, SpeedAndEnabledHoldTheClock) {
    Hero h;
    h.anim->SetInteger("state", 1);
    h.anim->Play("Run");
    h.game.Step(3);
    float t = h.anim->GetCurrentAnimatorStateInfo(0).normalizedTime;
    h.anim->speed = 0;
    h.game.Step(5);
    // Exact equality is intended: a held clock adds nothing at all, so there is no rounding to
    // allow for.
    EXPECT_EQ(h.anim->GetCurrentAnimatorStateInfo(0).normalizedTime, t);
    h.anim->speed = 1;
    h.anim->SetEnabled(false);
    h.game.Step(5);
    EXPECT_EQ(h.anim->GetCurrentAnimatorStateInfo(0).normalizedTime, t);
    h.anim->SetEnabled(true);
    h.game.Step();
    EXPECT_GT(h.anim->GetCurrentAnimatorStateInfo(0).normalizedTime, t) << "a re-enabled animator goes on";
    h.anim->SetInteger("state", 0);
    // No Step follows, so the checks below see what switching the object on does by itself: both
    // state and sprite are already back at the default.
    h.game.Object("Hero")->SetActive(false);
    h.game.Object("Hero")->SetActive(true);
    EXPECT_TRUE(h.anim->IsName("Idle")) << "a re-shown object starts from its default state";
    EXPECT_EQ(h.graphics->sprite, "idle");
}

TEST(Animator, PlayAtNormalizedTimeAndUnknownNames) {
    Hero h;
    h.game.Step();
    h.anim->Play("Hurt", 0, 0.5f);  // starts at 0.25 s
    // Four frames lead from 0.25 s to about 0.32 s, past the event at 0.3 s but short of the one
    // at 0.5 s.
    h.game.Step(4);
    EXPECT_TRUE(h.anim->IsName("Hurt"));
    EXPECT_EQ(h.probe->calls, (std::vector<std::string>{"Say ouch"}))
        << "events before the start are skipped";
    EXPECT_TRUE(h.anim->HasState("Run"));
    EXPECT_FALSE(h.anim->HasState("Swim"));
    // Unknown names are logged and otherwise ignored. One more frame brings the clock to about
    // 0.33 s, still inside Hurt, so a change of state here could come only from the bad calls.
    h.anim->Play("Swim");
    h.anim->SetInteger("nope", 1);
    h.game.Step();
    EXPECT_TRUE(h.anim->IsName("Hurt"));
    EXPECT_TRUE(h.game.Logged("no state \"Swim\""));
    EXPECT_TRUE(h.game.Logged("unknown parameter \"nope\""));
}

TEST(Animator, TweenRiseAndDownEndOnTheirTargets) {
    // "Hidden" has no length and no tween, so the panel's alpha stays untouched until a test plays
    // another state.
    AnimatorController::Define("test_panel", json::parse(R"({
      "defaultState": "Hidden",
      "states": [
        {"name": "Hidden", "length": 0, "loop": false},
        {"name": "Rise", "length": 0.25, "loop": false,
         "tween": [{"component": "AnimProbe", "field": "alpha", "from": 0, "to": 1, "ease": "out"},
                   {"component": "Transform", "field": "localScale", "from": [0.5, 0.5, 1], "to": [1, 1, 1]}]},
        {"name": "Down", "length": 0.2, "loop": false,
         "tween": [{"component": "AnimProbe", "field": "alpha", "from": 1, "to": 0}]}]})"));
    TestGame game;
    game.LoadSceneText(R"({"objects": [{"name": "Panel", "components": [
        {"type": "Animator", "controller": "test_panel"}, {"type": "AnimProbe"}]}]})");
    auto* anim = game.Find<Animator>();
    auto* probe = game.Find<AnimProbe>();
    anim->Play("Rise");
    // One frame is 1/60 of a second out of 0.25 s, so both tweens must be under way but not
    // finished.
    game.Step();
    EXPECT_GT(probe->alpha, 0.f);
    EXPECT_LT(probe->alpha, 1.f);
    EXPECT_GT(game.Object("Panel")->transform()->localScale().x, 0.5f);
    game.Run(1.0);  // far past the end: the value rests on the target
    EXPECT_FLOAT_EQ(probe->alpha, 1.f);
    EXPECT_FLOAT_EQ(game.Object("Panel")->transform()->localScale().x, 1.f);
    anim->Play("Down");
    game.Run(0.5);
    EXPECT_FLOAT_EQ(probe->alpha, 0.f);
    // Down has no transition and does not loop, so the animator stays in it with its normalized
    // time at 1 or more.
    EXPECT_TRUE(anim->IsName("Down"));
    EXPECT_GE(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.f);
}

TEST(AnimatorController, BadFilesNameTheFileStateAndField) {
    // Each data text holds one mistake, and expect is the part of the message that must describe
    // it.
    struct Case {
        const char* data;
        const char* expect;
    } cases[] = {
        {R"({"states": [{"name": "Run", "length": 1, "frames": [{"time": 0, "set": [
            {"component": "NoSuchThing", "field": "x", "value": 1}]}]}]})",
         "state \"Run\": unknown component \"NoSuchThing\""},
        {R"({"states": [{"name": "Run", "length": 1, "frames": [{"time": 0, "set": [
            {"component": "AnimProbe", "field": "colour", "value": 1}]}]}]})",
         "state \"Run\": component \"AnimProbe\" has no field \"colour\""},
        {R"({"states": [{"name": "A", "length": 1, "transitions": [{"to": "B"}]}]})",
         "transition to unknown state \"B\""},
        {R"({"states": [{"name": "A", "length": 1, "transitions": [{"to": "A", "conditions": [{"parameter": "p"}]}]}]})",
         "unknown parameter \"p\""},
        {R"({"parameters": [{"name": "n", "type": "int"}], "states": [{"name": "A", "length": 1,
            "transitions": [{"to": "A", "conditions": [{"parameter": "n", "mode": "If"}]}]}]})",
         "does not suit"},
        {R"({"states": [{"name": "A", "tween": [{"component": "AnimProbe", "field": "alpha", "from": 0, "to": 1}]}]})",
         "needs a length"},
        {R"({"states": []})", "at least one state"},
    };
    for (const auto& c : cases) {
        try {
            AnimatorController::Parse(json::parse(c.data), "animations/bad.json");
            // Records the failure without leaving the loop, so the remaining cases are still
            // tried.
            ADD_FAILURE() << "accepted: " << c.data;
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find("animations/bad.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.expect), std::string::npos) << e.what();
        }
    }
}

TEST(AnimatorController, MissingControllerLeavesANeutralAnimator) {
    TestGame game;
    game.LoadSceneText(R"({"objects": [{"name": "Hero", "components": [
        {"type": "Animator", "controller": "no_such_controller"}]}]})");
    auto* anim = game.Find<Animator>();
    // With no controller behind the animator these calls must do nothing: no state is entered, and
    // the bool that was set reads back as false.
    anim->Play("Run");
    anim->SetBool("x", true);
    game.Step(3);
    EXPECT_FALSE(anim->hasController());
    EXPECT_FALSE(anim->IsName("Run"));
    EXPECT_FALSE(anim->GetBool("x"));
    EXPECT_TRUE(game.Logged("animations/no_such_controller.json"));
}
