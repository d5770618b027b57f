/*
 * Steps a re-arming timer through counting, alarm and reset, one branch per call.
 */
#include "demo/sticky/timer.hpp"

#include "platform/scene/time.hpp"

namespace Quibbledorn {

void Timer::Describe(orbitkit::TypeBuilder<Timer>& t) {
  t.Name("Quibbledorn.Timer");
  t.Field("startTimer", &Timer::startTimer);
  t.Field("time", &Timer::time);
  t.Field("countdown", &Timer::countdown);
  t.Field("alarm", &Timer::alarm);
}

// With time 0 and countdown at 0, the calls of a started timer alternate between raising the alarm
// and clearing it.
void Timer::UpdateTimer() {
  if (!startTimer || alarm) {
    countdown = 0.0f;
    alarm = false;
    timeStamp = 0.0f;
  } else if (time > countdown) {
    alarm = false;
    const float now = orbitkit::Time::Get().GameTime();
    // A stamp of 0 means not started, so the first counting call leaves countdown at 0.
    if (timeStamp == 0.0f) timeStamp = now;
    countdown = now - timeStamp;
  } else {
    alarm = true;
  }
}

}  // namespace Quibbledorn
