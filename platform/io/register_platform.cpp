#include "platform/io/register_platform.hpp"

#include "platform/render/register.hpp"

namespace orbitkit {

void RegisterPlatformTypes() {
  RegisterRenderTypes();
  // Physics (3D and 2D) registers here too.
}

}  // namespace orbitkit
