#pragma once
// A small scene for state-machine tests: a manual clock, the captured log, a few tagged objects,
// one machine on an owner object and the runner's trace as text.

#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/machine/state_machine.hpp"
#include "platform/scene/engine.hpp"
#include "platform/scene/log.hpp"
#include "platform/scene/scene.hpp"

namespace orbitkit::testing {

class MachineScene {
 public:
  MachineScene()
      : scene(engine.ActiveScene()),
        owner(scene.CreateGameObject("Board")),
        machine(owner.AddComponent<StateMachine>()) {
    machine.Definition().name = "Rules";
    scene.System<MachineRunner>().SetTrace([this](const MachineTraceEntry& e) {
      if (e.kind == MachineTraceEntry::Kind::Entered)
        trace.push_back(fmt::format("{} enter {}", e.frame, e.state));
      else
        trace.push_back(
            fmt::format("{} {} {}{}", e.frame, e.state, e.event, e.taken ? " taken" : ""));
    });
  }

  MachineDefinition& Def() { return machine.Definition(); }
  GameObject& Object(std::string name, std::string tag = "Untagged", Vec3f position = {}) {
    GameObject& o = scene.CreateGameObject(std::move(name));
    o.Tag(std::move(tag));
    o.GetTransform().Position(position);
    return o;
  }
  void Frames(int count, double dt = 0.02) { engine.RunFrames(count, dt); }
  // The trace lines of frame `frame`.
  std::vector<std::string> TraceOf(std::int64_t frame) const {
    std::vector<std::string> out;
    const std::string prefix = fmt::format("{} ", frame);
    for (const std::string& t : trace)
      if (t.rfind(prefix, 0) == 0) out.push_back(t.substr(prefix.size()));
    return out;
  }
  int Errors(std::string_view text = {}) const { return log.Count(LogLevel::Error, text); }

  Engine engine;
  LogCapture log;
  Scene& scene;
  GameObject& owner;
  StateMachine& machine;
  std::vector<std::string> trace;
};

}  // namespace orbitkit::testing
