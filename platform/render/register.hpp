#pragma once
// Registers the render types (Material, LineRenderer, MeshRenderer, Camera) for scene files.
// Safe to call again.

namespace orbitkit {

void RegisterRenderTypes();

}  // namespace orbitkit
