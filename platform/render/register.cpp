/*
 * Registers the six concrete render types in one call.
 */
#include "platform/render/register.hpp"

#include "platform/render/camera.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/render_pipeline.hpp"
#include "platform/render/texture.hpp"

namespace orbitkit {

// Renderer is absent because its constructor is protected; LineRenderer and MeshRenderer name it
// as their base in Describe.
void RegisterRenderTypes() {
  RegisterType<Material>();
  RegisterType<Texture2D>();
  RegisterType<RenderPipelineAsset>();
  RegisterType<LineRenderer>();
  RegisterType<MeshRenderer>();
  RegisterType<Camera>();
}

}  // namespace orbitkit
