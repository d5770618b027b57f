#pragma once
// CountdownTimer: what the kits' timers (the component Vrellmoor.Timer and the record
// Quibbledorn.Timer) share: their four stored settings and their step in game time.
//
// One step (Count), one of three branches:
//   not started (`startTimer` clear) or alarmed: `countdown` goes to 0 and the start time is
//     forgotten (a Rearm timer also clears `alarm`);
//   running (`time` > `countdown`): `alarm` is cleared, the start time is taken if it wasn't
//     yet, and `countdown` becomes the game time since it;
//   run out: `alarm` is set (a Stop timer also clears `startTimer`).
// Game time is scaled by the time scale. A start time of 0 means "not taken yet", so a timer
// stepped first at game time 0 takes it at its next step.

#include "platform/scene/type_info.hpp"

namespace orbitkit::demo {

class CountdownTimer {
 public:
  // What a timer does once it has run out: Stop keeps the alarm until it is cleared from
  // outside; Rearm raises it for one step and then counts again from 0.
  enum class AtAlarm { Stop, Rearm };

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

 protected:
  explicit CountdownTimer(float seconds) : time(seconds) {}

  // The stored settings and their setters, for a timer's Describe.
  template <class T>
  static void DescribeShared(TypeBuilder<T>& t) {
    t.Field("startTimer", &CountdownTimer::startTimer);
    t.Field("time", &CountdownTimer::time);
    t.Field("countdown", &CountdownTimer::countdown);
    t.Field("alarm", &CountdownTimer::alarm);
    t.Setter("StartTimer", &CountdownTimer::startTimer);
    t.Setter("Time", &CountdownTimer::time);
    t.Setter("Countdown", &CountdownTimer::countdown);
    t.Setter("Alarm", &CountdownTimer::alarm);
  }
  void Count(AtAlarm atAlarm);
  void ForgetStart() { timeStamp = 0.0f; }

 private:
  bool startTimer = false;
  float time;
  float countdown = 0.0f;
  bool alarm = false;
  float timeStamp = 0.0f;  // game time at the start; not stored
};

}  // namespace orbitkit::demo
