#pragma once
// The gravity demonstration kit's registration: its component types (and their nested records)
// and its section of the run summary, "gravity demo": one line for each scene controller, gun,
// spawn pool, rocket, gaze input, pivot and notification example, telling its state.

#include <cstdio>

namespace orbitkit {
class Scene;
}

namespace Vrellmoor {

void RegisterGravityDemoTypes();
void WriteGravityDemoSummary(const orbitkit::Scene& scene, std::FILE* out);

}  // namespace Vrellmoor
