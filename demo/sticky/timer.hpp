#pragma once
// Quibbledorn.Timer: a small countdown record in game time (not a component: an owner calls
// UpdateTimer every frame; nothing in the kit owns one).
//
// UpdateTimer: one step of the countdown (demo/countdown_timer.hpp) that re-arms: a running timer
// raises `alarm` for exactly one call once `countdown` has reached `time`, and the call after
// that clears it and starts counting again from 0 (`startTimer` stays set).

#include "demo/countdown_timer.hpp"
#include "platform/scene/type_info.hpp"

namespace Quibbledorn {

class Timer final : public orbitkit::demo::CountdownTimer {
 public:
  Timer() : CountdownTimer(0.0f) {}
  static void Describe(orbitkit::TypeBuilder<Timer>& t) {
    t.Name("Quibbledorn.Timer");
    DescribeShared(t);
  }

  void UpdateTimer() { Count(AtAlarm::Rearm); }
};

}  // namespace Quibbledorn
