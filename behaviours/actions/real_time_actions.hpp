#pragma once
// State actions that count down on the real-time clock (real seconds since the application
// started, whatever the time scale), one of them optionally in game time.
//
//   CustomCountdownTimer  entry: notes the clock and the variable's value; tick: lowers
//                         `countdownVariable` by one for each whole real second crossed since
//                         the previous tick, then finishes once the whole seconds since entry
//                         reach the value it held at entry (from 10: 9, 8, ... 0, done after 10
//                         real seconds, also at time scale 0).
//   FinalCountDown        entry: `time` not above `stopOn` sends `finishEvent` and finishes;
//                         otherwise writes `time` into `storeValue` and notes the clock (real
//                         time with `realTime`, else game time); tick (unless paused): the time
//                         left, never below `stopOn`, into `storeValue`; reaching `stopOn`
//                         finishes, then sends `finishEvent`. PauseTimer and ResumeTimer suspend
//                         and resume the count; a pause outlives leaving the state, and then
//                         holds the new count from its entry.
//   RealTimeCountdown     entry: notes the clock; tick: once `countdownDuration` real seconds
//                         have passed, sends `countdownCompleteEvent` and finishes.

#include "platform/machine/machine_action.hpp"

class CustomCountdownTimer final : public orbitkit::MachineAction {
 public:
  static void Describe(orbitkit::TypeBuilder<CustomCountdownTimer>& t);
  void ActionReset() override;
  void ActionEnter() override;
  void ActionTick() override;

  orbitkit::NumberVar countdownVariable;

 private:
  float startTime = 0.0f;
  float elapsedTime = 0.0f;
  float valueAtEntry_ = 0.0f;
  float wholeSeconds_ = 0.0f;  // whole real seconds since entry already counted
};

class FinalCountDown final : public orbitkit::MachineAction {
 public:
  static void Describe(orbitkit::TypeBuilder<FinalCountDown>& t);
  void ActionReset() override;
  void ActionEnter() override;
  void ActionTick() override;
  void PauseTimer();
  void ResumeTimer();
  bool IsPaused() const { return isPaused; }

  orbitkit::NumberVar time;
  orbitkit::NumberVar stopOn;
  orbitkit::MachineEventRef finishEvent;
  bool realTime = false;
  orbitkit::NumberVar storeValue;

 private:
  float Clock() const;

  float startTime = 0.0f;
  float timer = 0.0f;
  float theTime = 0.0f;
  bool isPaused = false;
  float pauseTime = 0.0f;
};

class RealTimeCountdown final : public orbitkit::MachineAction {
 public:
  static void Describe(orbitkit::TypeBuilder<RealTimeCountdown>& t);
  void ActionReset() override;
  void ActionEnter() override;
  void ActionTick() override;

  orbitkit::NumberVar countdownDuration;
  orbitkit::MachineEventRef countdownCompleteEvent;

 private:
  float startTime = 0.0f;
  float elapsedTime = 0.0f;
  bool isCountingDown = false;
};
