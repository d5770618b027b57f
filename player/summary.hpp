#pragma once
// What orbitkit-run and the player print after a run.

#include <cstdio>

#include "platform/io/registry.hpp"
#include "platform/scene/engine.hpp"

namespace orbitkit::player {

struct RunInfo {
  long long frames = 0;  // frames actually run (a scene may quit early)
  double dt = 0.0;
};

// The scene's name, the frames run, the object count, each body's final position and speed (and
// a 2D body's spin), then every section that the linked systems registered (`sections`, made
// before the run's first frame).
void Summarize(const Scene& scene, const RunInfo& run, const RunSummary& sections, std::FILE* out);

}  // namespace orbitkit::player
