#pragma once
// The gravity system's sections of the run summary (platform/io/registry.hpp), registered by
// RegisterGravityTypes:
//   "gravity fields"      one line per field, 3D then 2D: its switch, shape, power and how many
//                         colliders or hits its last step found;
//   "gravity companions"  one line per companion, 3D then 2D: what it is and what it did to its
//                         field or its bodies (it counts the align-to-force turns during the run).
// Each prints nothing for a scene without fields, or without companions.

#include <cstdio>
#include <memory>

#include "platform/io/registry.hpp"

namespace Vrellmoor {

void WriteFieldSummary(const orbitkit::Scene& scene, std::FILE* out);
std::unique_ptr<orbitkit::SummarySection> MakeCompanionSummary();

}  // namespace Vrellmoor
