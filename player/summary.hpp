#pragma once
// What orbitkit-run prints after stepping a scene.

#include <cstdio>

#include "platform/scene/engine.hpp"

namespace orbitkit::player {

struct RunInfo {
  long long frames = 0;  // frames actually run (a scene may quit early)
  double dt = 0.0;
};

// The scene's name, the frames run, the object count, each body's final position and speed (and
// a 2D body's spin), and each gravity field's (3D, then 2D) switch, shape, power and how many
// colliders or hits its last step found, then the state machines' trace (when there are any).
void Summarize(const Scene& scene, const RunInfo& run, std::FILE* out);

}  // namespace orbitkit::player
