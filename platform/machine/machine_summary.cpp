/*
 * Turns the counters a machine gathers while running into one line of text per machine. Entry and
 * taken counts run parallel to the definition's states and events, so each count finds its name by
 * index. Zero counts are left out, and a group with nothing to show prints "none". Machines are
 * only read, never changed.
 */
#include "platform/machine/machine_summary.hpp"

#include <fmt/format.h>

#include "platform/machine/state_machine.hpp"

namespace orbitkit {

void SummarizeMachines(const Scene& scene, std::FILE* out) {
  const auto machines = scene.FindObjectsOfType<StateMachine>(true);
  if (machines.empty()) return;
  fmt::print(out, "state machines: {}\n", machines.size());
  for (const Ref<StateMachine>& r : machines) {
    const StateMachine& m = *r;
    const MachineDefinition& d = m.Definition();
    std::string entered;
    // Bounded by both sizes, since the counts get their length when the machine starts: one that
    // never started has none.
    for (std::size_t i = 0; i < m.EntryCounts().size() && i < d.states.size(); ++i)
      if (m.EntryCounts()[i] > 0)
        entered += fmt::format("{}{} {}", entered.empty() ? "" : ", ", d.states[i].name,
                               m.EntryCounts()[i]);
    std::string taken;
    // The slot past the declared events counts FINISHED: with 3 events, index 3 has no entry in
    // d.events and takes the runtime's name.
    for (std::size_t i = 0; i < m.TakenCounts().size(); ++i)
      if (m.TakenCounts()[i] > 0)
        taken += fmt::format("{}{} {}", taken.empty() ? "" : ", ",
                             i < d.events.size() ? std::string_view(d.events[i]) : kFinishedEvent,
                             m.TakenCounts()[i]);
    std::string values;
    for (const MachineVariable& v : d.variables) {
      if (const auto* f = std::get_if<float>(&v.value))
        values += fmt::format("{}{} {:.2f}", values.empty() ? "" : ", ", v.name, *f);
      else if (const auto* b = std::get_if<bool>(&v.value))
        values += fmt::format("{}{} {}", values.empty() ? "" : ", ", v.name, *b);
    }
    const std::string_view state = m.ActiveStateName();
    fmt::print(out, "  {} on {}: in {}; states entered: {}; events taken: {}{}\n", d.name,
               m.GetGameObject().Name(), state.empty() ? "no state" : fmt::format("\"{}\"", state),
               entered.empty() ? "none" : entered, taken.empty() ? "none" : taken,
               values.empty() ? "" : "; " + values);
  }
}

}  // namespace orbitkit
