#pragma once
// A behaviour that writes every moment it receives into a shared journal, for order tests.

#include <string>
#include <vector>

#include "platform/scene/engine.hpp"

namespace orbitkit::testing {

struct Journal {
  std::vector<std::string> lines;
  void Add(std::string line) { lines.push_back(std::move(line)); }
  // Lines that start with `prefix`, in order.
  std::vector<std::string> With(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& l : lines)
      if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
  }
};

class Recorder : public Behaviour {
 public:
  static inline Journal* journal = nullptr;
  static inline std::string nextLabel = "r";  // label of the next recorder made
  std::string label = nextLabel;

  void OnWake() override { Note("wake"); }
  void OnEnable() override { Note("enable"); }
  void OnFirstFrame() override { Note("first"); }
  void OnPhysicsStep() override { Note("step"); }
  void OnFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

 private:
  void Note(const char* moment) {
    if (journal != nullptr) journal->Add(label + ":" + moment);
  }
};

}  // namespace orbitkit::testing
