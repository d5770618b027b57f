#include "platform/io/register_platform.hpp"

#include "platform/render/register.hpp"
#include "platform/scene/transform.hpp"

namespace orbitkit {

void RegisterPlatformTypes() {
  RegisterType<Transform>();  // so that references can name an object's transform
  RegisterRenderTypes();
  // Physics (3D and 2D) registers here too.
}

}  // namespace orbitkit
