#include "platform/render/register.hpp"

#include "platform/render/camera.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh_renderer.hpp"

namespace orbitkit {

void RegisterRenderTypes() {
  RegisterType<Material>();
  RegisterType<LineRenderer>();
  RegisterType<MeshRenderer>();
  RegisterType<Camera>();
}

}  // namespace orbitkit
