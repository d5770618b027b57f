/*
 * Three countdowns derive their progress from clock readings noted on entry, so ActionEnter must
 * run before ActionTick. The first lowers a variable in whole steps, the second publishes a
 * continuous remainder and can be paused, and the third only waits for a duration to pass. Real
 * time comes from one helper; the second can instead add up game-time frame deltas.
 */
#include "behaviours/actions/real_time_actions.hpp"

#include <cmath>

#include "platform/scene/time.hpp"

using namespace orbitkit;

namespace {
float RealClock() {
  return static_cast<float>(Time::Get().RealtimeSinceStartup());
}
}  // namespace

void CustomCountdownTimer::Describe(TypeBuilder<CustomCountdownTimer>& t) {
  ActionBuilder a(t, "CustomCountdownTimer");
  a.Category("Time").Tooltip(
      "Count down a given float variable using the local time, even if the game is stopped.");
  a.Param("countdownVariable", &CustomCountdownTimer::countdownVariable)
      .Required()
      .Tooltip("The float variable to count down.");
}

void CustomCountdownTimer::ActionReset() {
  countdownVariable.Unset();
  startTime = 0.0f;
  elapsedTime = 0.0f;
}

void CustomCountdownTimer::ActionEnter() {
  startTime = RealClock();
  elapsedTime = 0.0f;
  // Kept apart because the ticks lower the variable itself, and the end must not move with it.
  valueAtEntry_ = countdownVariable.Value();
  wholeSeconds_ = 0.0f;
}

void CustomCountdownTimer::ActionTick() {
  elapsedTime = RealClock() - startTime;
  // Every whole real second crossed lowers the variable by one, however long the frame; the end
  // is measured against the value at entry, not against the lowered one.
  const float whole = std::floor(elapsedTime);
  // If one long frame takes the elapsed time from 0.9 to 3.2, `whole` goes from 0 to 3 and the
  // variable drops by 3 at once.
  if (whole > wholeSeconds_) {
    // Subtracts from the current value, so a change made by something else during the count is
    // kept.
    countdownVariable.Set(countdownVariable.Value() - (whole - wholeSeconds_));
    wholeSeconds_ = whole;
  }
  // From 2.5 the count finishes at 3 whole seconds, leaving -0.5 in the variable. An entry value
  // of 0 or less finishes on the first tick with nothing subtracted.
  if (valueAtEntry_ - whole <= 0.0f) ActionFinish();
}

// ---------------------------------------------------------------------------------------------

void FinalCountDown::Describe(TypeBuilder<FinalCountDown>& t) {
  ActionBuilder a(t, "FinalCountDown");
  a.Category("Time").Tooltip(
      "Countdown from a certain time to a certain time and possible to display time left");
  a.Param("time", &FinalCountDown::time).Required().Tooltip("Time To Countdown from");
  a.Param("stopOn", &FinalCountDown::stopOn)
      .Tooltip("Stop timer when this time is reached. Value must be lower than time");
  a.Param("finishEvent", &FinalCountDown::finishEvent);
  a.Param("realTime", &FinalCountDown::realTime);
  a.Param("storeValue", &FinalCountDown::storeValue);
}

void FinalCountDown::ActionReset() {
  time.Constant(1.0f);
  stopOn.Constant(0.0f);
  finishEvent = MachineEventRef();
  realTime = false;
  storeValue.Unset();
}

float FinalCountDown::Clock() const {
  return realTime ? RealClock() : Time::Get().GameTime();
}

void FinalCountDown::ActionEnter() {
  if (time.Value() <= stopOn.Value()) {
    MachineSendEvent(finishEvent);
    ActionFinish();
    return;
  }
  // Copied so that later changes to `time` don't disturb the running count; `stopOn` is read anew
  // on each tick.
  theTime = time.Value();
  storeValue.Set(theTime);
  startTime = Clock();
  timer = 0.0f;
  // A pause outlives leaving the state; from this entry on, it pauses the new count (measured
  // from before the entry, a resume would move the start past now and the time left above
  // `time`).
  if (isPaused) pauseTime = startTime;
}

void FinalCountDown::ActionTick() {
  if (isPaused) return;
  // Real time is recomputed from `startTime`, so a pause has to be taken out by moving that start.
  // Game time is summed per tick, so the early return above is enough to leave a pause out.
  if (realTime)
    timer = RealClock() - startTime;
  else
    timer += Time::Get().DeltaTime();
  const float left = theTime - timer;
  // From 10 with `stopOn` 3, a timer of 8 leaves 2; 3 is stored and the count ends.
  storeValue.Set(left > stopOn.Value() ? left : stopOn.Value());
  if (storeValue.Value() <= stopOn.Value()) {
    ActionFinish();
    MachineSendEvent(finishEvent);
  }
}

void FinalCountDown::PauseTimer() {
  // A second call must not move `pauseTime` forward, or the first part of the pause would count as
  // running time.
  if (isPaused) return;
  isPaused = true;
  pauseTime = Clock();
}

void FinalCountDown::ResumeTimer() {
  if (!isPaused) return;
  isPaused = false;
  // Started at 100, paused at 104, resumed at 110: the start becomes 106, so the timer reads 4
  // again, as at the pause.
  startTime += Clock() - pauseTime;
}

// ---------------------------------------------------------------------------------------------

void RealTimeCountdown::Describe(TypeBuilder<RealTimeCountdown>& t) {
  ActionBuilder a(t, "RealTimeCountdown");
  a.Category("Time").Tooltip(
      "Countdown timer that continues even if the player leaves the game or the game stops.");
  a.Param("countdownDuration", &RealTimeCountdown::countdownDuration)
      .Required()
      .Tooltip("The duration of the countdown in seconds.");
  a.Param("countdownCompleteEvent", &RealTimeCountdown::countdownCompleteEvent)
      .Tooltip("Event to send when the countdown is complete.");
}

void RealTimeCountdown::ActionReset() {
  countdownDuration.Constant(10.0f);
  countdownCompleteEvent = MachineEventRef();
  startTime = 0.0f;
  elapsedTime = 0.0f;
  isCountingDown = false;
}

void RealTimeCountdown::ActionEnter() {
  startTime = RealClock();
  elapsedTime = 0.0f;
  isCountingDown = true;
}

void RealTimeCountdown::ActionTick() {
  // Cleared on completion, so a further tick without a new entry doesn't send the event again.
  if (!isCountingDown) return;
  elapsedTime = RealClock() - startTime;
  // The duration is read on each tick, so raising or lowering it during the count moves the end.
  if (elapsedTime < countdownDuration.Value()) return;
  MachineSendEvent(countdownCompleteEvent);
  isCountingDown = false;
  ActionFinish();
}
