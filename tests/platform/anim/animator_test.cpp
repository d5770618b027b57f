// Animators on a small scene stepped with the manual clock: time advancing per layer, exit-time
// and trigger transitions, timed events sent by name, parameters, Play, the start over at a
// re-enable, and controllers in scene files.
#include "platform/anim/animator.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/io/registry.hpp"
#include "platform/io/scene_file.hpp"
#include "platform/scene/engine.hpp"
#include "platform/scene/log.hpp"

namespace orbitkit {
namespace {

using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

// Notes the events an animator sends to its object.
class Listener final : public Behaviour {
 public:
  std::vector<std::string> heard;
  void Beat() { heard.push_back("Beat"); }
  void Count(std::int32_t n) { heard.push_back("Count " + std::to_string(n)); }
  // Switches off the object while its animator is still in the middle of sending events.
  void Stop() {
    heard.push_back("Stop");
    GetGameObject().SetActive(false);
  }
  static void Describe(TypeBuilder<Listener>& t) {
    t.Name("Test.Listener");
    // The quoted names are what the events of the states below refer to.
    t.Operation("Beat", &Listener::Beat);
    t.Operation("Count", &Listener::Count);
    t.Operation("Stop", &Listener::Stop);
  }
};

class AnimatorTest : public ::testing::Test {
 protected:
  // Seconds per frame. In normalised time a frame adds 0.1 / 2 = 0.05 to Walk, 0.1 / 4 = 0.025 to
  // Wave and 0.1 * 2 / 0.5 = 0.4 to Leap, and the expected values below are built from these
  // steps.
  static constexpr double kFrame = 0.1;

  AnimatorTest() {
    controller.Name("Walker");
    // Name, type, then a float, an int and a bool default, of which the one fitting the type
    // counts: 1.5 for Pace, 2 for Laps, true for Ready.
    controller.Parameters() = {{"Pace", Type::Float, 1.5f, 0, false},
                               {"Laps", Type::Int, 0, 2, false},
                               {"Ready", Type::Bool, 0, 0, true},
                               {"Jump", Type::Trigger, 0, 0, false}};
    // The layer keeps its default name, which shows up as the prefix of the full path "Base
    // Layer.Walk".
    AnimatorControllerLayer base;
    base.defaultState = "Walk";
    // Name, length in seconds, loop, speed, events. Walk's events are listed with 0.5 before 0.25,
    // yet they are expected in order of time.
    base.states = {
        {"Idle", 1.0f, true, 1.0f, {}},
        {"Walk", 2.0f, true, 1.0f, {{0.5f, "Beat", {}}, {0.25f, "Count", std::int32_t{7}}}},
        {"Leap", 0.5f, false, 2.0f, {{1.0f, "Beat", {}}}}};
    // From, to, conditions, whether an exit time applies, and that exit time in normalised units.
    // Leap leaves by time alone; the other two leave by their condition, so their 1.0 plays no
    // part.
    base.transitions = {{"Walk", "Leap", {{"Jump", Mode::If, 0}}, false, 1.0f},
                        {"Leap", "Idle", {}, true, 3.0f},
                        {"Idle", "Walk", {{"Laps", Mode::Greater, 2}}, false, 1.0f}};
    // No default state is named here; the layer starts in its only state.
    AnimatorControllerLayer upper;
    upper.name = "Upper";
    upper.states = {{"Wave", 4.0f, true, 1.0f, {}}};
    controller.Layers() = {base, upper};
    // EXPECT, because ASSERT returns from the function and so can't be used in a constructor.
    EXPECT_TRUE(controller.Problems().empty());
  }

  // The animator gets the address of the fixture's controller, so a test that wants other states
  // changes the controller before calling this. The listener sits on the same object, where the
  // events are sent.
  Animator& Make() {
    GameObject& o = scene.CreateGameObject("walker");
    listener = &o.AddComponent<Listener>();
    Animator& a = o.AddComponent<Animator>();
    a.Controller(&controller);
    return a;
  }
  void Frames(int n) { engine.RunFrames(n, kFrame); }

  Engine engine;
  // Declared after engine, because its initialiser calls it.
  Scene& scene = engine.ActiveScene();
  AnimatorController controller;
  Listener* listener = nullptr;
};

TEST_F(AnimatorTest, EachLayerAdvancesInGameTimeBySpeedOverLength) {
  Animator& a = Make();
  ASSERT_EQ(a.LayerCount(), 2);
  EXPECT_EQ(a.GetLayerName(1), "Upper");
  AnimatorStateInfo walk = a.GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(walk.IsName("Walk"));
  EXPECT_EQ(walk.fullPathHash, Animator::StringToHash("Base Layer.Walk"));
  EXPECT_EQ(walk.normalizedTime, 0.0f);
  Frames(5);  // 0.5 s: Walk (2 s) at 0.25, Wave (4 s) at 0.125
  EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-5f);
  EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(1).normalizedTime, 0.125f, 1e-5f);
  a.Speed(2.0f);
  engine.GetTime().TimeScale(0.5f);  // game time: 0.05 s a frame, doubled by the speed
  Frames(5);
  // Five frames of 0.1 s at time scale 0.5 and speed 2 are again 0.5 s of Walk: 0.25 + 0.5 / 2 =
  // 0.5.
  EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);
  a.Enabled(false);
  Frames(5);
  EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);
  // With two layers, 2 is the first index out of range.
  EXPECT_THROW(a.GetCurrentAnimatorStateInfo(2), std::out_of_range);
}

TEST_F(AnimatorTest, TransitionsTakeTriggersExitTimesAndConditions) {
  Animator& a = Make();
  Frames(3);
  a.SetTrigger("Jump");
  EXPECT_TRUE(a.GetBool("Jump"));
  Frames(1);  // the trigger is taken, and consumed
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Leap"));
  EXPECT_FALSE(a.GetBool("Jump"));
  // The frame that takes a transition spends no time in the new state, so the count for Leap
  // starts at 0 with the next frame.
  EXPECT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
  // Leap: 0.5 s at speed 2, a non-looping state whose time runs on to the exit time 3.
  Frames(7);
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Leap"));
  // Seven frames of 0.4 give 2.8, just short of the exit time 3; the eighth reaches 3.2 and
  // leaves.
  EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 2.8f, 1e-4f);
  Frames(1);
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  Frames(3);
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle"));  // Laps 2 is not above 2
  // Greater is strict, so 3 is the first value that lets Idle go.
  a.SetInteger("Laps", 3);
  Frames(1);
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Walk"));
}

TEST_F(AnimatorTest, TimedEventsGoByNameInTimeOrderEveryTurnOfALoop) {
  Animator& a = Make();
  Frames(6);  // Walk at 0.3: the event at 0.25
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"Count 7"}));
  Frames(20);  // to 1.3: 0.5, then the next turn's 0.25
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"Count 7", "Beat", "Count 7"}));
  // A non-looping state sends its events once.
  listener->heard.clear();
  a.SetTrigger("Jump");
  Frames(1);
  // The frame before only entered Leap. Its time now runs to 3.2 in eight frames, past 1, 2 and 3,
  // but the event at 1.0 goes out once. The last two frames are spent in Idle, which has no
  // events.
  Frames(10);
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"Beat"}));
  // Play jumps without sending the skipped events.
  listener->heard.clear();
  // Takes effect at once, without a frame. Starting at 0.9, the next frame ends at 0.95, so the
  // events at 0.25 and 0.5 are neither made up for nor reached again.
  a.Play("Walk", 0, 0.9f);
  EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.9f, 1e-6f);
  Frames(1);
  EXPECT_TRUE(listener->heard.empty());
}

TEST_F(AnimatorTest, AnEventThatSwitchesTheObjectOffEndsTheAdvance) {
  // states[1] is Walk, changed before Make. Beat is listed first but due later, so hearing Stop
  // alone shows two things: events go in order of time, and the rest are dropped once the object
  // is off.
  controller.Layers()[0].states[1].events = {{0.12f, "Beat", {}}, {0.1f, "Stop", {}}};
  Animator& a = Make();
  Frames(3);  // the third frame (0.1 to 0.15) passes both times
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"Stop"}));
  EXPECT_FALSE(a.GetGameObject().ActiveSelf());
}

TEST_F(AnimatorTest, ParametersByNameWithOneWarningForAMissingOne) {
  Animator& a = Make();
  EXPECT_EQ(a.GetFloat("Pace"), 1.5f);
  EXPECT_EQ(a.GetInteger("Laps"), 2);
  EXPECT_TRUE(a.GetBool("Ready"));
  a.SetFloat("Pace", 3);
  a.SetBool("Ready", false);
  EXPECT_EQ(a.GetFloat("Pace"), 3.0f);
  EXPECT_FALSE(a.GetBool("Ready"));
  // Started after the valid calls, so only the lookups that miss are counted.
  LogCapture log;
  a.SetFloat("Speed", 1);
  // Reading a missing parameter gives 0.
  EXPECT_EQ(a.GetFloat("Speed"), 0.0f);
  a.SetInteger("Pace", 4);  // a Float, not an Int
  EXPECT_EQ(a.GetFloat("Pace"), 3.0f);
  // The set and the get both missed, but the warning for the name comes once.
  EXPECT_EQ(log.Count(LogLevel::Warning, "\"Speed\""), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "no Int parameter named \"Pace\""), 1);
  a.Play("Nowhere");
  EXPECT_EQ(log.Count(LogLevel::Warning, "no state"), 1);
  // A Play that finds no state leaves the current one running.
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Walk"));
}

TEST_F(AnimatorTest, TheFirstEnableKeepsTheStateAndLaterOnesStartOver) {
  Animator& a = Make();
  Frames(4);
  // Pace, the state, its time and the speed are all moved off their initial values, so that the
  // checks after the re-enable can tell what is reset and what is kept.
  a.SetFloat("Pace", 9);
  a.Play("Idle", 0, 0.5f);
  a.Speed(3);
  GameObject& o = a.GetGameObject();
  o.SetActive(false);
  // Switched off, it keeps its state for others to read.
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_EQ(a.GetFloat("Pace"), 9.0f);
  o.SetActive(true);
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Walk"));
  EXPECT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
  EXPECT_EQ(a.GetFloat("Pace"), 1.5f);
  // The speed belongs to the animator and not to the controller's defaults, so the start over
  // leaves it alone.
  EXPECT_EQ(a.Speed(), 3.0f);
  // Set before its object first activates: kept.
  GameObject& later = scene.CreateGameObject("later");
  later.SetActive(false);
  // The object is already off, so this animator isn't enabled until the SetActive(true) below.
  Animator& b = later.AddComponent<Animator>();
  b.Controller(&controller);
  b.SetInteger("Laps", 5);
  later.SetActive(true);
  // A start over would have put back the controller's 2.
  EXPECT_EQ(b.GetInteger("Laps"), 5);
}

TEST(AnimatorHashTest, NamesHashToStable32BitValues) {
  // The exact values pin the hash: a different algorithm would fail here even if it agreed with
  // itself. Both constants are too large for a signed 32-bit integer, so the casts turn them into
  // negative numbers with the same bits.
  EXPECT_EQ(Animator::StringToHash(""), static_cast<std::int32_t>(0x811c9dc5u));
  EXPECT_EQ(Animator::StringToHash("a"), static_cast<std::int32_t>(0xe40c292cu));
  // Names are case-sensitive.
  EXPECT_NE(Animator::StringToHash("Walk"), Animator::StringToHash("walk"));
}

TEST(AnimatorSceneFileTest, ControllersLoadAndEveryFaultIsNamed) {
  // Needed before any scene is built, as the scene text refers to its types by name.
  RegisterPlatformTypes();
  Engine engine;
  // The condition has no mode and the states no length, so this also checks that the defaults for
  // both are valid.
  const SceneBuild good = BuildScene(engine, R"json({
    "assets": [{"type": "AnimatorController", "name": "Door", "fields": {
      "parameters": [{"name": "Open", "type": "Bool"}],
      "layers": [{"defaultState": "Shut", "states": [{"name": "Ajar"}, {"name": "Shut", "loop": false}],
        "transitions": [{"from": "Shut", "to": "Ajar", "conditions": [{"parameter": "Open"}]}]}]}}],
    "objects": [{"name": "Door", "components": [
      {"type": "Animator", "fields": {"controller": {"asset": "Door"}}}]}]})json",
                                     "good.json", "good");
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  ASSERT_TRUE(good.Ok()) << good.problems.front().Text();
  const Ref<Animator> door = good.scene->RootObjects()[0]->GetComponent<Animator>();
  // No frame has run: the default state, here the second one listed, is in place right after
  // loading.
  EXPECT_TRUE(door->GetCurrentAnimatorStateInfo(0).IsName("Shut"));

  // Each fault should give one problem without hiding the others. Greater would suit the second
  // "Open", an Int, but the message names a Bool: of two parameters with one name, the first is
  // the one tested.
  const SceneBuild bad = BuildScene(engine, R"json({
    "assets": [{"type": "AnimatorController", "name": "Door", "fields": {
      "parameters": [{"name": "Open", "type": "Bool"}, {"name": "Open", "type": "Int"}],
      "layers": [{"defaultState": "Closed", "states": [
        {"name": "Shut", "length": 0, "events": [{"time": 1.5, "operation": "Creak"}]},
        {"name": "Shut"}],
        "transitions": [
          {"from": "Shut", "to": "Gone", "conditions": [{"parameter": "Open", "mode": "Greater"}]},
          {"from": "Shut", "to": "Shut"},
          {"from": "Shut", "to": "Shut", "conditions": [{"parameter": "Close"}]}]}]}}]})json",
                                    "bad.json", "bad");
  std::vector<std::string> texts;
  // Path and message are joined by hand, which leaves out the file name.
  for (const SceneProblem& p : bad.problems)
    texts.push_back(p.path + ": " + p.message);
  const std::string f = "assets[0].fields.";
  const std::vector<std::string> expected = {
      f + "parameters[1].name: two parameters are named \"Open\"",
      f + "layers[0].states[0].length: 0 s; a state's length is a number of seconds above 0",
      f + "layers[0].states[0].events[0].time: 1.5 is outside 0..1 (normalised time)",
      f + "layers[0].states[1].name: two states are named \"Shut\"",
      f + "layers[0].defaultState: no state named \"Closed\"",
      f + "layers[0].transitions[0].to: no state named \"Gone\" in this layer",
      f + "layers[0].transitions[0].conditions[0].mode: Greater can't test the Bool parameter "
          "\"Open\"",
      f + "layers[0].transitions[1]: a transition needs a condition or an exit time",
      f + "layers[0].transitions[2].conditions[0].parameter: no parameter named \"Close\""};
  // Comparing whole lists also fixes the order: parameters, then the states of a layer, its
  // default state, and its transitions.
  EXPECT_EQ(texts, expected);
}

}  // namespace
}  // namespace orbitkit
