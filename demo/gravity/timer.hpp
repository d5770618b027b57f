#pragma once
// Vrellmoor.Timer: a stopwatch in game time that raises an alarm once `time` seconds have passed
// since it was started (the rocket's explosion keeps its field on until then).
//
// Moments:
//   first frame  forgets any start time;
//   frame        one of three branches:
//                  not started, or alarmed: `countdown` and the start time go back to 0;
//                  running (`time` > `countdown`): `alarm` is cleared, the start time is taken
//                    if it wasn't yet, and `countdown` becomes the game time since it;
//                  run out (`countdown` >= `time`): `startTimer` is cleared, `alarm` is set.
// The alarm stays set until something else clears it. Game time is scaled, so a time scale of
// 0.5 makes the timer last twice as long in real time. Set `startTimer` to start it; a start
// time of 0 means "not taken yet", so a timer started at game time 0 takes it a frame later.

#include "platform/scene/component.hpp"
#include "platform/scene/type_info.hpp"

namespace Vrellmoor {

class Timer final : public orbitkit::Behaviour {
 public:
  static void Describe(orbitkit::TypeBuilder<Timer>& t);

  bool StartTimer() const { return startTimer; }
  void StartTimer(bool value) { startTimer = value; }
  // Seconds of game time until the alarm.
  float Time() const { return time; }
  void Time(float value) { time = value; }
  // Seconds since the start (counts up).
  float Countdown() const { return countdown; }
  void Countdown(float value) { countdown = value; }
  bool Alarm() const { return alarm; }
  void Alarm(bool value) { alarm = value; }

  void OnFirstFrame() override { timeStamp = 0.0f; }
  void OnFrame() override;

 private:
  bool startTimer = false;
  float time = 8.0f;
  float countdown = 0.0f;
  bool alarm = false;
  float timeStamp = 0.0f;  // game time at the start; not stored
};

}  // namespace Vrellmoor
