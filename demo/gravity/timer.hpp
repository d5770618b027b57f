#pragma once
// Vrellmoor.Timer: a stopwatch in game time that raises an alarm once `time` seconds have passed
// since it was started (the rocket's explosion keeps its field on until then).
//
// Moments:
//   first frame  forgets any start time;
//   frame        one step of the countdown (demo/countdown_timer.hpp) that stops at its alarm: once
//                `countdown` has reached `time`, `startTimer` is cleared and `alarm` set.
// The alarm stays set until something else clears it. Set `startTimer` to start it.

#include "demo/countdown_timer.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/type_info.hpp"

namespace Vrellmoor {

class Timer final : public orbitkit::Behaviour, public orbitkit::demo::CountdownTimer {
 public:
  Timer() : CountdownTimer(8.0f) {}
  static void Describe(orbitkit::TypeBuilder<Timer>& t) {
    t.Name("Vrellmoor.Timer");
    DescribeShared(t);
  }

  void OnFirstFrame() override { ForgetStart(); }
  void OnFrame() override { Count(AtAlarm::Stop); }
};

}  // namespace Vrellmoor
