/*
 * Advances a timer by one step per call, from its own fields and the game clock.
 */
#include "demo/countdown_timer.hpp"

#include "platform/scene/time.hpp"

namespace orbitkit::demo {

void CountdownTimer::Count(AtAlarm atAlarm) {
  if (!startTimer || alarm) {
    countdown = 0.0f;
    timeStamp = 0.0f;
    if (atAlarm == AtAlarm::Rearm) alarm = false;
  } else if (time > countdown) {
    alarm = false;
    const float now = orbitkit::Time::Get().GameTime();
    if (timeStamp == 0.0f) timeStamp = now;
    countdown = now - timeStamp;
  } else {
    if (atAlarm == AtAlarm::Stop) startTimer = false;
    alarm = true;
  }
}

}  // namespace orbitkit::demo
