/*
 * Steps a stopwatch once per frame through three states: idle or alarmed (values held at zero),
 * running, and the single frame that raises the alarm.
 */
#include "demo/gravity/timer.hpp"

#include "platform/scene/time.hpp"

namespace Vrellmoor {

void Timer::Describe(orbitkit::TypeBuilder<Timer>& t) {
  t.Name("Vrellmoor.Timer");
  t.Field("startTimer", &Timer::startTimer);
  t.Field("time", &Timer::time);
  t.Field("countdown", &Timer::countdown);
  t.Field("alarm", &Timer::alarm);
  t.Setter("StartTimer", &Timer::startTimer);
  t.Setter("Time", &Timer::time);
  t.Setter("Countdown", &Timer::countdown);
  t.Setter("Alarm", &Timer::alarm);
}

void Timer::OnFrame() {
  if (!startTimer || alarm) {
    countdown = 0.0f;
    timeStamp = 0.0f;
  } else if (time > countdown) {
    alarm = false;
    const float now = orbitkit::Time::Get().GameTime();
    // A zero stamp means not started yet, so the first running frame takes the current time and
    // counts from 0.
    if (timeStamp == 0.0f) timeStamp = now;
    countdown = now - timeStamp;
  } else {
    // The test uses the countdown of the previous frame, so the alarm comes one frame after `time`
    // is reached.
    startTimer = false;
    alarm = true;
  }
}

}  // namespace Vrellmoor
