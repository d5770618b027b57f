#include "platform/io/register_platform.hpp"

#include "platform/audio/register.hpp"
#include "platform/machine/register.hpp"
#include "platform/physics2d/register.hpp"
#include "platform/physics3d/register.hpp"
#include "platform/render/register.hpp"
#include "platform/scene/transform.hpp"

namespace orbitkit {

void RegisterPlatformTypes() {
  RegisterType<Transform>();  // so that references can name an object's transform
  RegisterRenderTypes();
  RegisterPhysics3DTypes();
  RegisterPhysics2DTypes();
  RegisterAudioTypes();
  RegisterMachineTypes();
}

}  // namespace orbitkit
