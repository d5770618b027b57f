// The timers, tick by tick: unscaled-time countdown and subtraction, the real-time countdowns
// and the final countdown, with long frames, time scale 0 and pauses.
#include <gtest/gtest.h>

#include <cmath>

#include "behaviours/actions/real_time_actions.hpp"
#include "behaviours/actions/unscaled_time_actions.hpp"
#include "support/action_scene.hpp"

namespace {

using orbitkit::VarKind;
using orbitkit::testing::ActionScene;

float& Number(ActionScene& m, const char* name) {
  return *m.machine.Value<VarKind::Float>(name);
}

// One frame of `dt` that enters the state, then `ticks` more: the value of `variable` after each
// tick (frames 2, 3, ...), whether an event was sent then, and when "FINISHED" came.
struct Ticks {
  std::vector<float> values;
  std::vector<bool> sent;
  int finishedAt = 0;  // the frame of the FINISHED event, 0 for none
};
Ticks Tick(ActionScene& m, const char* variable, int ticks, double dt) {
  Ticks t;
  m.Frames(1, dt);
  for (int i = 0; i < ticks; ++i) {
    m.Frames(1, dt);
    const std::int64_t frame = m.engine.GetTime().FrameCount();
    t.values.push_back(variable != nullptr ? Number(m, variable) : 0.0f);
    const auto events = m.EventsOf(frame);
    t.sent.push_back(!events.empty());
    for (const std::string& line : m.TraceOf(frame))
      if (line == "S FINISHED" && t.finishedAt == 0) t.finishedAt = static_cast<int>(frame);
  }
  return t;
}

TEST(UnscaledTimeCountdown, CompletesInUnscaledTimeAtTimeScaleZeroAndSendsOnEveryLaterTick) {
  ActionScene m({"done"});
  m.engine.GetTime().TimeScale(0.0f);
  auto& a = m.Add<UnscaledTimeCountdown>();
  a.startTime.Constant(3.0f);
  a.endTime.Constant(0.0f);
  a.completeEvent = "done";
  const Ticks t = Tick(m, nullptr, 8, 0.5);
  EXPECT_EQ(t.sent, (std::vector<bool>{false, false, false, false, false, true, true, true}));
  EXPECT_EQ(t.finishedAt, 0);
}

TEST(UnscaledTimeSubtract, SubtractsAtMostOncePerTickAndDropsTheExcess) {
  struct Case {
    double dt;
    std::vector<float> values;
  };
  const Case cases[] = {
      {2.5, {9, 8, 7}},             // a long frame subtracts once, then the period starts at 0
      {0.4, {10, 10, 9, 9, 9, 8}},  // 0.4, 0.8, 1.2 -> 0, 0.4, 0.8, 1.2 -> 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dt);
    ActionScene m;
    m.Def().AddVariable("lives", 10.0f);
    auto& a = m.Add<UnscaledTimeSubtract>();
    a.floatVariable.Bind("lives");
    a.subtractValue.Constant(1.0f);
    a.rate.Constant(1.0f);
    EXPECT_EQ(Tick(m, "lives", static_cast<int>(c.values.size()), c.dt).values, c.values);
  }
}

TEST(CustomCountdownTimer, LowersByEachRealSecondAndEndsAtZeroAlsoAtTimeScaleZero) {
  struct Case {
    float timeScale;
    double dt;
    std::vector<float> values;
    int finishedAt;
  };
  const Case cases[] = {
      {1.0f, 1.0, {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0}, 11},
      {0.0f, 1.0, {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0}, 11},  // "even if the game is stopped"
      {1.0f, 2.5, {8, 5, 3, 0, 0}, 5},                     // each whole second crossed counts
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dt);
    ActionScene m;
    m.engine.GetTime().TimeScale(c.timeScale);
    m.Def().AddVariable("left", 10.0f);
    m.Add<CustomCountdownTimer>().countdownVariable.Bind("left");
    const Ticks t = Tick(m, "left", static_cast<int>(c.values.size()), c.dt);
    EXPECT_EQ(t.values, c.values);
    EXPECT_EQ(t.finishedAt, c.finishedAt);
  }
}

TEST(FinalCountDown, CountsInGameTimeToExactlyStopOnThenFinishesAndSends) {
  ActionScene m({"over"});
  m.Def().AddVariable("shown", 0.0f);
  auto& a = m.Add<FinalCountDown>();  // time 1, stopOn 0 by default
  a.finishEvent = "over";
  a.storeValue.Bind("shown");
  const Ticks t = Tick(m, "shown", 5, 0.25);
  EXPECT_EQ(t.values, (std::vector<float>{0.75f, 0.5f, 0.25f, 0.0f, 0.0f}));
  EXPECT_EQ(t.sent, (std::vector<bool>{false, false, false, true, false}));
  EXPECT_TRUE(a.IsFinished());
}

TEST(FinalCountDown, AnUnsetStoreValueStillEndsOnTime) {
  ActionScene m({"over"});
  auto& a = m.Add<FinalCountDown>();
  a.time.Constant(0.5f);
  a.finishEvent = "over";
  const Ticks t = Tick(m, nullptr, 3, 0.25);
  EXPECT_EQ(t.sent, (std::vector<bool>{false, true, false}));
}

TEST(FinalCountDown, ATimeNotAboveStopOnEndsOnEntryWithoutTouchingTheStoredValue) {
  ActionScene m({"over"});
  m.Def().AddVariable("shown", 42.0f);
  auto& a = m.Add<FinalCountDown>();
  a.time.Constant(2.0f);
  a.stopOn.Constant(2.0f);
  a.finishEvent = "over";
  a.storeValue.Bind("shown");
  m.Frames(1);
  EXPECT_EQ(m.EventsOf(1), (std::vector<std::string>{"over"}));
  EXPECT_TRUE(a.IsFinished());
  EXPECT_EQ(Number(m, "shown"), 42.0f);
}

TEST(FinalCountDown, APauseStopsTheCountAndOutlivesLeavingTheState) {
  for (bool realTime : {false, true}) {
    SCOPED_TRACE(realTime);
    ActionScene m;
    m.Def().AddVariable("shown", 0.0f);
    auto& a = m.Add<FinalCountDown>();
    a.time.Constant(10.0f);
    a.realTime = realTime;
    a.storeValue.Bind("shown");
    m.Frames(3, 0.25);
    EXPECT_EQ(Number(m, "shown"), 9.5f);
    a.PauseTimer();
    m.Frames(4, 0.25);
    EXPECT_EQ(Number(m, "shown"), 9.5f);
    m.Reenter();
    m.Frames(2, 0.25);  // entered again: 10, then paused still
    EXPECT_EQ(Number(m, "shown"), 10.0f);
    EXPECT_TRUE(a.IsPaused());
    a.ResumeTimer();  // the count goes on from the entry, not from before it
    m.Frames(1, 0.25);
    EXPECT_EQ(Number(m, "shown"), 9.75f);
  }
}

TEST(RealTimeCountdown, SendsOnceAfterItsDefaultTenRealSecondsAtTimeScaleZero) {
  ActionScene m({"ring"});
  m.engine.GetTime().TimeScale(0.0f);
  auto& a = m.Add<RealTimeCountdown>();
  a.countdownCompleteEvent = "ring";
  const Ticks t = Tick(m, nullptr, 12, 1.0);
  std::vector<bool> expected(12, false);
  expected[9] = true;  // the tick 10 s after the entry
  EXPECT_EQ(t.sent, expected);
  EXPECT_EQ(t.finishedAt, 11);
}

}  // namespace
