#pragma once
// Registers the render types (Material, LineRenderer) for scene files. Safe to call again.

namespace orbitkit {

void RegisterRenderTypes();

}  // namespace orbitkit
