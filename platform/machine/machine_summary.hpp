#pragma once
// What the runner prints about a scene's state machines after a run: for each machine, its
// object and name, the state it is in, how often each state was entered and each event taken,
// and the values of its number and flag variables.

#include <cstdio>

#include "platform/scene/scene.hpp"

namespace orbitkit {

// Prints nothing when the scene has no state machine.
void SummarizeMachines(const Scene& scene, std::FILE* out);

}  // namespace orbitkit
