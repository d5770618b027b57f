#include "platform/render/register.hpp"

#include "platform/render/line_renderer.hpp"
#include "platform/render/material.hpp"

namespace orbitkit {

void RegisterRenderTypes() {
  RegisterType<Material>();
  RegisterType<LineRenderer>();
}

}  // namespace orbitkit
