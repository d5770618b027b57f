#pragma once
// The sticky demonstration kit's registration: its component types (and the timer record) and
// its section of the run summary, "sticky demo": one line for each scene controller, inventory,
// spawn pool and hand, telling its state.

#include <cstdio>

namespace orbitkit {
class Scene;
}

namespace Quibbledorn {

void RegisterStickyDemoTypes();
void WriteStickyDemoSummary(const orbitkit::Scene& scene, std::FILE* out);

}  // namespace Quibbledorn
