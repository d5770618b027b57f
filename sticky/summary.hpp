#pragma once
// The sticky system's section of the run summary (platform/io/registry.hpp), registered by
// RegisterStickyTypes:
//   "sticky components"  for each dimension, the sticks made and released and the joint breaks
//                        during the run (copies that are gone included), then one line per
//                        sticky component still in the scene: its switch, what it holds now, and
//                        its own counts. Nothing for a run without sticky components.

#include <memory>

#include "platform/io/registry.hpp"

namespace Quibbledorn {

std::unique_ptr<orbitkit::SummarySection> MakeStickySummary();

}  // namespace Quibbledorn
