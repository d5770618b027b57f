// Moment order and the frame loop, driven headless.
#include <gtest/gtest.h>

#include <functional>

#include "platform/scene/engine.hpp"
#include "platform/scene/log.hpp"
#include "support/recorder.hpp"

namespace orbitkit {
namespace {

using testing::Journal;
using testing::Recorder;
using Lines = std::vector<std::string>;

// The recorders reach the journal through a static pointer, so one fixture at a time owns it. The
// destructor body clears that pointer before the members go, so it is already null when the engine
// tears down its scene.
class MomentsTest : public ::testing::Test {
 protected:
  MomentsTest() { Recorder::journal = &journal; }
  ~MomentsTest() override { Recorder::journal = nullptr; }
  Journal journal;
  Engine engine;
  // Bound once, to the scene active at construction. Tests that replace the scene go back to
  // engine.ActiveScene() afterwards.
  Scene& scene = engine.ActiveScene();

  // AddComponent takes no arguments, so the label travels through a static. It has to be set
  // first, because wake may be journaled before AddComponent returns.
  Recorder& Add(GameObject& o, std::string label) {
    Recorder::nextLabel = std::move(label);
    return o.AddComponent<Recorder>();
  }
};

// 0.02 is exactly one fixed step, so a:step appears once. The first moment comes ahead of that
// step, not merely ahead of a:frame.
TEST_F(MomentsTest, OrderOfTheFirstFrame) {
  GameObject& o = scene.CreateGameObject("o");
  Add(o, "a");
  engine.Frame(0.02);
  EXPECT_EQ(journal.lines, (Lines{"a:wake", "a:enable", "a:first", "a:step", "a:frame", "a:late"}));
}

TEST_F(MomentsTest, ComponentAddedAtRunTimeWakesAndEnablesInsideTheAdd) {
  GameObject& o = scene.CreateGameObject("o");
  engine.Frame(0.02);
  // No frame follows this add, so both lines must come from inside AddComponent itself. The first
  // moment stays out of the list because it waits for a frame.
  Add(o, "late");
  EXPECT_EQ(journal.lines, (Lines{"late:wake", "late:enable"}));
}

TEST_F(MomentsTest, AddedToAnInactiveObjectWakesAtActivation) {
  GameObject& o = scene.CreateGameObject("o");
  o.SetActive(false);
  Recorder& r = Add(o, "a");
  EXPECT_TRUE(journal.lines.empty());
  r.Enabled(false);
  o.SetActive(true);  // wake runs even for a disabled component; enable doesn't
  EXPECT_EQ(journal.lines, (Lines{"a:wake"}));
  // Enabling on an active object takes effect at once. Wake isn't repeated, since it already ran
  // at activation.
  r.Enabled(true);
  EXPECT_EQ(journal.lines, (Lines{"a:wake", "a:enable"}));
}

// The child's own flag is never touched: it goes down and up through its parent. In both
// directions the parent's moment comes before the child's.
TEST_F(MomentsTest, ReactivationRunsEnableAgainAndDeactivationDisables) {
  GameObject& parent = scene.CreateGameObject("parent");
  GameObject& child = scene.CreateGameObject("child");
  child.GetTransform().SetParent(&parent.GetTransform());
  Add(parent, "p");
  Add(child, "c");
  // Drops the wake and enable lines that the two adds produced, leaving just what the switches
  // cause.
  journal.lines.clear();
  parent.SetActive(false);
  EXPECT_EQ(journal.lines, (Lines{"p:disable", "c:disable"}));
  engine.Frame(0.02);  // inactive: no moments
  EXPECT_EQ(journal.lines.size(), 2u);
  parent.SetActive(true);
  EXPECT_EQ(journal.lines, (Lines{"p:disable", "c:disable", "p:enable", "c:enable"}));
}

TEST_F(MomentsTest, DisabledBehaviourGetsNoFrameMoments) {
  GameObject& o = scene.CreateGameObject("o");
  Recorder& r = Add(o, "a");
  r.Enabled(false);
  journal.lines.clear();
  engine.RunFrames(3, 0.02);
  EXPECT_TRUE(journal.lines.empty());
  // The first moment is put off while the component is disabled, not lost: three frames pass
  // without it, then the next frame runs it exactly once.
  r.Enabled(true);
  engine.Frame(0.02);
  EXPECT_EQ(journal.With("a:first").size(), 1u);
}

TEST_F(MomentsTest, DestroyRunsDisableThenDestroyAtTheEndOfTheFrame) {
  GameObject& o = scene.CreateGameObject("o");
  Recorder& r = Add(o, "a");
  engine.Frame(0.02);
  journal.lines.clear();
  scene.Destroy(r);
  EXPECT_TRUE(journal.lines.empty());
  // Requested between frames: carried out at the next destroy point, after the step moments.
  engine.Frame(0.02);
  // a:frame and a:late are absent, so the destroy point lies between the steps and the frame
  // moments. A request made between frames therefore costs the component its next frame moment.
  EXPECT_EQ(journal.lines, (Lines{"a:step", "a:disable", "a:destroy"}));
  // Only the component was destroyed, so its object can still be asked.
  EXPECT_EQ(o.GetComponent<Recorder>(), nullptr);
}

// Asks for the destruction of its own object while one of that object's moments is still running,
// so the object has to outlive the call.
class SelfDestroyer : public Behaviour {
 public:
  void OnFrame() override { GetScene().Destroy(GetGameObject()); }
};

TEST_F(MomentsTest, DestroyRequestedInAFrameMomentIsCarriedOutAtTheEndOfThatFrame) {
  GameObject& o = scene.CreateGameObject("o");
  // Added before the recorder, so its frame moment runs first. The recorder still gets a:frame and
  // a:late after the request.
  o.AddComponent<SelfDestroyer>();
  Add(o, "a");
  // The plain reference o dangles once the frame has ended, while the handle can still be compared
  // and then equals null.
  Ref<GameObject> alive(o);
  engine.Frame(0.02);
  EXPECT_EQ(alive, nullptr);
  EXPECT_EQ(journal.lines, (Lines{"a:wake", "a:enable", "a:first", "a:step", "a:frame", "a:late",
                                  "a:disable", "a:destroy"}));
}

TEST_F(MomentsTest, FixedStepsAccumulateGameTime) {
  GameObject& o = scene.CreateGameObject("o");
  Add(o, "a");
  engine.Frame(0.05);  // 2 steps, 0.01 left over
  EXPECT_EQ(journal.With("a:step").size(), 2u);
  engine.Frame(0.01);  // 0.02 accumulated: 1 step
  EXPECT_EQ(journal.With("a:step").size(), 3u);
  // 0.005 is less than a step, so nothing runs and the remainder is carried into the long frame
  // below.
  engine.Frame(0.005);
  EXPECT_EQ(journal.With("a:step").size(), 3u);
  journal.lines.clear();
  // The sum is 0.3333 + 0.005 = 0.3383, which holds 16 steps of 0.02 and leaves about 0.018.
  engine.Frame(10.0);  // clamped to 1/3 s of game time, plus the 0.005 carried over: 16 steps
  EXPECT_EQ(journal.With("a:step").size(), 16u);
  // The clamp touches game time only. Unscaled time takes the full frames: 0.05 + 0.01 + 0.005 +
  // 10 = 10.065.
  EXPECT_NEAR(engine.GetTime().UnscaledTime(), 10.065, 1e-4);
}

TEST_F(MomentsTest, TimeScaleSlowsGameTimeOnly) {
  Time& time = engine.GetTime();
  time.TimeScale(0.5f);
  // Ten frames of 0.1 make 1.0 of unscaled time and, at half scale, 0.5 of game time. Realtime
  // also comes to 1.0, so it follows the durations passed in and not a wall clock.
  engine.RunFrames(10, 0.1);
  EXPECT_NEAR(time.GameTime(), 0.5f, 1e-5f);
  EXPECT_NEAR(time.UnscaledTime(), 1.0f, 1e-5f);
  EXPECT_NEAR(time.RealtimeSinceStartup(), 1.0, 1e-9);
  EXPECT_NEAR(time.DeltaTime(), 0.05f, 1e-6f);
  EXPECT_NEAR(time.UnscaledDeltaTime(), 0.1f, 1e-6f);
  // At scale zero a frame adds nothing to game time, which stays at 0.5.
  time.TimeScale(0.0f);
  engine.Frame(0.1);
  EXPECT_NEAR(time.GameTime(), 0.5f, 1e-5f);
}

// Stores what the clock says during each step, because the same calls answer with frame values
// once the steps are over.
class StepClock : public Behaviour {
 public:
  std::vector<float> deltas, times;
  void OnPhysicsStep() override {
    deltas.push_back(Time::Get().DeltaTime());
    times.push_back(Time::Get().GameTime());
  }
};

TEST_F(MomentsTest, InsideAStepTimeReadsTheFixedDeltaAndTheStepTime) {
  StepClock& c = scene.CreateGameObject("o").AddComponent<StepClock>();
  // Two steps fit into 0.05 and see game times 0.02 and 0.04, each with a delta of 0.02. After the
  // frame both readings are 0.05, though 0.01 of it hasn't been stepped yet.
  engine.Frame(0.05);
  ASSERT_EQ(c.deltas.size(), 2u);
  EXPECT_FLOAT_EQ(c.deltas[0], 0.02f);
  EXPECT_FLOAT_EQ(c.times[0], 0.02f);
  EXPECT_FLOAT_EQ(c.times[1], 0.04f);
  EXPECT_FLOAT_EQ(Time::Get().DeltaTime(), 0.05f);
  EXPECT_FLOAT_EQ(Time::Get().GameTime(), 0.05f);
}

class Spawner : public Behaviour {
 public:
  void OnPhysicsStep() override {
    // The frame below runs two steps, and without this flag the second would spawn another
    // recorder.
    if (done) return;
    done = true;
    Recorder::nextLabel = "s";
    GetScene().CreateGameObject("spawned").AddComponent<Recorder>();
  }
  bool done = false;
};

TEST_F(MomentsTest, ComponentAddedDuringAStepHasItsFirstFrameBeforeItsFirstMoment) {
  scene.CreateGameObject("o").AddComponent<Spawner>();
  // Two steps run, but s:step is listed once: the object spawned in the first step joins in at the
  // second, and its first moment is fitted in just before that.
  engine.Frame(0.04);
  EXPECT_EQ(journal.lines, (Lines{"s:wake", "s:enable", "s:first", "s:step", "s:frame", "s:late"}));
}

TEST_F(MomentsTest, SceneOrderIsDepthFirstThenAddOrder) {
  GameObject& a = scene.CreateGameObject("a");
  GameObject& b = scene.CreateGameObject("b");
  // Created after b but visited before it, because a child follows its parent's components. The
  // adds below are shuffled too, so only the order of a-first and a-second depends on them.
  GameObject& a1 = scene.CreateGameObject("a1");
  a1.GetTransform().SetParent(&a.GetTransform());
  Add(b, "b");
  Add(a1, "a1");
  Add(a, "a-first");
  Add(a, "a-second");
  journal.lines.clear();
  engine.Frame(0.01);
  Lines frames;
  for (const auto& l : journal.lines)
    if (l.ends_with(":frame")) frames.push_back(l);
  EXPECT_EQ(frames, (Lines{"a-first:frame", "a-second:frame", "a1:frame", "b:frame"}));
}

TEST_F(MomentsTest, NewSceneDestroysTheOldObjectsWithTheirMoments) {
  GameObject& o = scene.CreateGameObject("o");
  Add(o, "a");
  Ref<GameObject> r(o);
  journal.lines.clear();
  // Called between frames, the change happens at once: disable and destroy are journaled without
  // another frame.
  engine.NewScene("next");
  EXPECT_EQ(journal.lines, (Lines{"a:disable", "a:destroy"}));
  EXPECT_EQ(r, nullptr);
  EXPECT_EQ(engine.ActiveScene().Name(), "next");
}

// Replaces the open scene with a built one from inside its frame moment.
class Replacer : public Behaviour {
 public:
  // Static, since the component is created without arguments. The function captures the fixture,
  // so a test that sets it must reset it before the fixture goes.
  static inline std::function<std::unique_ptr<Scene>()> make;
  void OnFrame() override {
    // This component belongs to the scene it replaces, so the swap can't happen inside this call.
    // Calling an empty std::function would throw, hence the check.
    if (make) Engine::Current().ReplaceScene(make());
  }
};

TEST_F(MomentsTest, ReplacingTheSceneInsideAFrameWaitsForItsEnd) {
  GameObject& o = scene.CreateGameObject("old");
  Add(o, "old");
  o.AddComponent<Replacer>();
  Replacer::make = [this] {
    auto next = std::make_unique<Scene>(engine, "next");
    // The guard refers to the scene, not to the unique_ptr, so moving the pointer out on return
    // leaves it valid. The recorder is added while the old scene is in its frame moments, yet
    // new:wake is expected only after old:destroy.
    Scene::MomentGuard guard(*next);
    Recorder::nextLabel = "new";
    next->CreateGameObject("new").AddComponent<Recorder>();
    return next;
  };
  engine.Frame(0.01);
  Replacer::make = nullptr;
  EXPECT_EQ(journal.lines, (Lines{"old:wake", "old:enable", "old:first", "old:frame", "old:late",
                                  "old:disable", "old:destroy", "new:wake", "new:enable"}));
  EXPECT_EQ(engine.ActiveScene().Name(), "next");
  // The time left over survives the change of scene: 0.01 from the old one plus 0.01 here make a
  // full step, hence new:step.
  engine.Frame(0.01);
  EXPECT_EQ(journal.With("new:"),
            (Lines{"new:wake", "new:enable", "new:first", "new:step", "new:frame", "new:late"}));
}

TEST_F(MomentsTest, DestroyMomentsOfAReplacedSceneSeeALiveActiveScene) {
  // Writes through a pointer to a local of the test, because the component no longer exists when
  // the result is checked.
  class Asker : public Behaviour {
   public:
    std::string* seen = nullptr;
    void OnDestroy() override { *seen = Engine::Current().ActiveScene().Name(); }
  };
  std::string seen;
  scene.CreateGameObject("o").AddComponent<Asker>().seen = &seen;
  engine.NewScene("next");
  EXPECT_EQ(seen, "next");
}

// A dying scene's moments may switch on its other objects (a disabled rocket starting its
// explosion) or add components: only the flags change, nothing wakes or enables.
TEST_F(MomentsTest, NothingWakesOrEnablesInADyingScene) {
  class Igniter : public Behaviour {
   public:
    Ref<GameObject> target;
    void OnDisable() override {
      // The target may already have been destroyed, depending on the order in which the scene
      // takes its objects down.
      if (target) target->SetActive(true);
      Recorder::nextLabel = "added";
      GetGameObject().AddComponent<Recorder>();
    }
  };
  GameObject& sleeper = scene.CreateGameObject("explosion");
  sleeper.SetActive(false);
  Add(sleeper, "explosion");
  scene.CreateGameObject("rocket").AddComponent<Igniter>().target = &sleeper;
  journal.lines.clear();
  engine.NewScene("next");
  // There are no destroy lines either: a component that never woke gets no destroy moment.
  EXPECT_EQ(journal.lines, Lines{});
}

// Loads and quits asked for inside a frame: the last one wins at the end of the frame.
class Asks : public Behaviour {
 public:
  static inline std::vector<std::string> asks;  // a scene name, or "quit"
  void OnFrame() override {
    for (const std::string& a : asks)
      a == "quit" ? Engine::Current().Quit() : Engine::Current().LoadScene(a);
    // Emptied after use, or the asker of the next scene would repeat the same requests in its
    // first frame.
    asks.clear();
  }
};

TEST_F(MomentsTest, TheLastLoadOrQuitOfAFrameWins) {
  std::vector<std::string> loaded;
  // Each loaded scene gets an asker of its own, because the first one goes down with its scene and
  // the second round needs one.
  engine.SetSceneLoader([&](Engine& e, const std::string& name) {
    loaded.push_back(name);
    e.NewScene(name).CreateGameObject("asker").AddComponent<Asks>();
    return true;
  });
  scene.CreateGameObject("asker").AddComponent<Asks>();
  Asks::asks = {"quit", "next"};
  engine.Frame(0.01);
  EXPECT_FALSE(engine.QuitRequested());
  EXPECT_EQ(loaded, std::vector<std::string>{"next"});
  // The loader isn't called for "other": requests are only noted during the frame, and the one
  // still standing at the end is carried out.
  Asks::asks = {"other", "quit"};
  engine.Frame(0.01);
  EXPECT_TRUE(engine.QuitRequested());
  EXPECT_EQ(loaded, std::vector<std::string>{"next"});
  EXPECT_EQ(engine.ActiveScene().Name(), "next");
}

class Faulty : public Behaviour {
 public:
  void OnFrame() override { throw NullReferenceError("no target"); }
};

TEST_F(MomentsTest, AFailingMomentIsLoggedAndTheOthersStillRun) {
  GameObject& o = scene.CreateGameObject("broken");
  // Placed ahead of the recorder, so the exception is thrown before the recorder's turn on the
  // same object.
  o.AddComponent<Faulty>();
  Add(o, "after");
  LogCapture log;
  engine.RunFrames(2, 0.02);
  // Two errors from two frames: a component that throws stays enabled and is called again in the
  // next frame.
  EXPECT_EQ(log.Count(LogLevel::Error, "on 'broken' failed in its frame moment: no target"), 2);
  EXPECT_EQ(journal.With("after:frame").size(), 2u);
  EXPECT_EQ(journal.With("after:late").size(), 2u);
}

}  // namespace
}  // namespace orbitkit
