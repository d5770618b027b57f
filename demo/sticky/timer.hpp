#pragma once
// Quibbledorn.Timer: a small countdown record in game time (not a component: an owner calls
// UpdateTimer every frame; nothing in the kit owns one yet).
//
// UpdateTimer, one of three branches:
//   not started (`startTimer` clear) or alarmed: `countdown` goes to 0, `alarm` is cleared and
//     the start time is forgotten;
//   running (`time` > `countdown`): `alarm` is cleared, the start time is taken if it wasn't
//     yet, and `countdown` becomes the game time since it;
//   run out: `alarm` is set.
// So a running timer raises its alarm for exactly one call once `countdown` has reached `time`,
// and starts counting again from 0 at the call after that (it stays started). Game time is
// scaled by the time scale. A start time of 0 means "not taken yet", so a timer updated first at
// game time 0 takes it at its next call.

#include "platform/scene/type_info.hpp"

namespace Quibbledorn {

class Timer {
 public:
  static void Describe(orbitkit::TypeBuilder<Timer>& t);

  bool StartTimer() const { return startTimer; }
  void StartTimer(bool value) { startTimer = value; }
  // Seconds of game time until the alarm.
  float Time() const { return time; }
  void Time(float value) { time = value; }
  // Seconds counted so far.
  float Countdown() const { return countdown; }
  void Countdown(float value) { countdown = value; }
  bool Alarm() const { return alarm; }
  void Alarm(bool value) { alarm = value; }

  void UpdateTimer();

 private:
  bool startTimer = false;
  float time = 0.0f;
  float countdown = 0.0f;
  bool alarm = false;
  float timeStamp = 0.0f;  // game time at the start; not stored
};

}  // namespace Quibbledorn
