#pragma once
// The state-machine scene of the action tests: one state "S", the start state, with the events
// a test names; actions are added to it.

#include <initializer_list>

#include "support/machine_scene.hpp"

namespace orbitkit::testing {

class ActionScene : public MachineScene {
 public:
  explicit ActionScene(std::initializer_list<const char*> events = {}) {
    for (const char* e : events)
      Def().AddEvent(e);
    Def().AddState("S");
    Def().startState = "S";
  }
  MachineState& State() { return Def().states[0]; }
  template <class A>
  A& Add() {
    return State().AddAction<A>();
  }
  // Leaves the state and enters it again at the next frame.
  void Reenter() {
    machine.Enabled(false);
    machine.Enabled(true);
  }
  // The events sent in `frame`, in order (without the state's name).
  std::vector<std::string> EventsOf(std::int64_t frame) const {
    std::vector<std::string> out;
    for (const std::string& t : TraceOf(frame))
      if (t.rfind("S ", 0) == 0 && t != "S FINISHED") out.push_back(t.substr(2));
    return out;
  }
  bool Finished() const {
    for (const std::string& t : trace)
      if (t.ends_with("S FINISHED")) return true;
    return false;
  }
};

}  // namespace orbitkit::testing
