/*
 * Keeps a private timer, `currentTime`, on frame time that ignores the time scale; entering the
 * state resets it, and each tick moves it and compares it with a limit.
 */
#include "behaviours/actions/unscaled_time_actions.hpp"

#include "platform/scene/time.hpp"

using namespace orbitkit;

void UnscaledTimeCountdown::Describe(TypeBuilder<UnscaledTimeCountdown>& t) {
  ActionBuilder a(t, "UnscaledTimeCountdown");
  a.Param("startTime", &UnscaledTimeCountdown::startTime);
  a.Param("endTime", &UnscaledTimeCountdown::endTime);
  a.Param("completeEvent", &UnscaledTimeCountdown::completeEvent);
}

void UnscaledTimeCountdown::ActionEnter() {
  currentTime = startTime.Value();
}

void UnscaledTimeCountdown::ActionTick() {
  currentTime -= Time::Get().UnscaledDeltaTime();
  // With `startTime` 1, `endTime` 0 and deltas of 0.4, the timer reads 0.6, 0.2, then -0.2, so the
  // third tick sends first.
  if (currentTime <= endTime.Value()) MachineSendEvent(completeEvent);
}

void UnscaledTimeSubtract::Describe(TypeBuilder<UnscaledTimeSubtract>& t) {
  ActionBuilder a(t, "UnscaledTimeSubtract");
  a.Param("floatVariable", &UnscaledTimeSubtract::floatVariable);
  a.Param("subtractValue", &UnscaledTimeSubtract::subtractValue);
  a.Param("rate", &UnscaledTimeSubtract::rate);
}

void UnscaledTimeSubtract::ActionTick() {
  currentTime += Time::Get().UnscaledDeltaTime();
  // A `rate` of 0 or less never returns here, so the subtraction then happens on every tick.
  if (currentTime < rate.Value()) return;
  // With `rate` 0.5 and deltas of 0.2, this is reached at 0.6, so the real interval is 0.6.
  currentTime = 0.0f;
  floatVariable.Set(floatVariable.Value() - subtractValue.Value());
}
