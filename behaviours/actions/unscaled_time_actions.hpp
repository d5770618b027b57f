#pragma once
// State actions that count in unscaled time (the frame's true duration, whatever the time scale:
// they run on while the game is slowed or paused). Neither finishes.
//
//   UnscaledTimeCountdown  entry: `currentTime` takes `startTime`; tick: subtracts the unscaled
//                          delta and, at or below `endTime` (read each tick), sends
//                          `completeEvent` (again on every later tick).
//   UnscaledTimeSubtract   entry: `currentTime` is 0; tick: adds the unscaled delta and, once it
//                          reaches `rate` (read each tick), goes back to 0 (the excess is
//                          dropped) and lowers `floatVariable` by `subtractValue`: at most once
//                          per tick.

#include "platform/machine/machine_action.hpp"

class UnscaledTimeCountdown final : public orbitkit::MachineAction {
 public:
  static void Describe(orbitkit::TypeBuilder<UnscaledTimeCountdown>& t);
  void ActionEnter() override;
  void ActionTick() override;

  orbitkit::NumberVar startTime;
  orbitkit::NumberVar endTime;
  orbitkit::MachineEventRef completeEvent;

 private:
  float currentTime = 0.0f;
};

class UnscaledTimeSubtract final : public orbitkit::MachineAction {
 public:
  static void Describe(orbitkit::TypeBuilder<UnscaledTimeSubtract>& t);
  void ActionEnter() override { currentTime = 0.0f; }
  void ActionTick() override;

  orbitkit::NumberVar floatVariable;
  orbitkit::NumberVar subtractValue;
  orbitkit::NumberVar rate;

 private:
  float currentTime = 0.0f;
};
