#pragma once
// Registers the render types (Material, Texture2D, RenderPipelineAsset, LineRenderer,
// MeshRenderer, Camera) for scene files.
// Safe to call again.

namespace orbitkit {

void RegisterRenderTypes();

}  // namespace orbitkit
