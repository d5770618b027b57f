#pragma once
// CalculateTimeElapsed: how long ago the action last ran, across runs of the application.
// On entry it reads the local date and time kept under "ExitTime" in the preference store (text
// in the regional format, see platform/scene/date_time.hpp), writes the seconds from then to now
// into `timeElapsed` (0 when there is no entry; negative after the clock was set back) and the
// seconds its own two readings of the clock took into `timePassed`, rewrites "ExitTime" with now
// (to the whole second) and finishes. An entry that doesn't read as a date and time counts as
// none: a warning through the machine's log, elapsed 0, and the entry is rewritten.

#include <chrono>

#include "platform/machine/machine_action.hpp"

class CalculateTimeElapsed final : public orbitkit::MachineAction {
 public:
  static constexpr const char* kExitTimeKey = "ExitTime";

  static void Describe(orbitkit::TypeBuilder<CalculateTimeElapsed>& t);
  void ActionReset() override;
  void ActionEnter() override;

  orbitkit::NumberVar timeElapsed;
  orbitkit::NumberVar timePassed;

 private:
  std::chrono::system_clock::time_point exitTime;
  std::chrono::system_clock::time_point reenterTime;
};
