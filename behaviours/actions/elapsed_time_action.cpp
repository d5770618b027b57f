/*
 * Measures the gap between two runs by way of one text entry in the preference store. ActionEnter
 * does all the work in a single pass: read and parse the entry, take the clock, publish both
 * differences, then overwrite the entry. The read must come before the write, since both use the
 * same key.
 */
#include "behaviours/actions/elapsed_time_action.hpp"

#include <fmt/format.h>

#include "platform/io/preferences.hpp"
#include "platform/machine/state_machine.hpp"
#include "platform/scene/date_time.hpp"

using namespace orbitkit;

namespace {
float SecondsBetween(std::chrono::system_clock::time_point from,
                     std::chrono::system_clock::time_point to) {
  // Subtracts and scales in double and narrows last. The sign survives: 12:00:00 to 12:01:30 gives
  // 90, the reverse -90.
  return static_cast<float>(std::chrono::duration<double>(to - from).count());
}
}  // namespace

void CalculateTimeElapsed::Describe(TypeBuilder<CalculateTimeElapsed>& t) {
  ActionBuilder a(t, "CalculateTimeElapsed");
  a.Category("ScriptControl")
      .Tooltip(
          "Calculates the time elapsed since the player exited the game and how much time passed "
          "when they re-entered the game.");
  a.Param("timeElapsed", &CalculateTimeElapsed::timeElapsed)
      .Tooltip("Store the time elapsed since the player exited the game.");
  a.Param("timePassed", &CalculateTimeElapsed::timePassed)
      .Tooltip("Store the time passed when the player re-entered the game.");
}

void CalculateTimeElapsed::ActionReset() {
  timeElapsed.Unset();
  timePassed.Unset();
}

void CalculateTimeElapsed::ActionEnter() {
  Engine& engine = ActionMachine().GetScene().GetEngine();
  Preferences& preferences = engine.Service<Preferences>();
  const Time& time = engine.GetTime();
  const std::string text = preferences.GetString(kExitTimeKey);
  if (text.empty()) {
    exitTime = time.Now();
  } else if (const auto read = ParseLocalDateTime(text)) {
    exitTime = *read;
  } else {
    ActionLogWarning(fmt::format(
        "\"{}\" holds \"{}\", which doesn't read as a date and time ({}); counting from now",
        kExitTimeKey, text, LocalDateTimePattern()));
    exitTime = time.Now();
  }
  reenterTime = time.Now();
  timeElapsed.Set(SecondsBetween(exitTime, reenterTime));
  timePassed.Set(SecondsBetween(reenterTime, time.Now()));
  // Stores the reading that ended this span, not a fresh one, so the next span starts where this
  // one stopped.
  preferences.SetString(kExitTimeKey, FormatLocalDateTime(reenterTime));
  ActionFinish();
}
