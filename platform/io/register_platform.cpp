/*
 * Registers Transform and FirstPersonController directly and leaves the render, 3D physics, 2D
 * physics and UI types to the registration function of each of those modules, in a fixed order.
 */
#include "platform/io/register_platform.hpp"

#include "platform/character/first_person_controller.hpp"
#include "platform/physics2d/register.hpp"
#include "platform/physics3d/register.hpp"
#include "platform/render/register.hpp"
#include "platform/scene/transform.hpp"
#include "platform/ui/register.hpp"

namespace orbitkit {

void RegisterPlatformTypes() {
  RegisterType<Transform>();  // so that references can name an object's transform
  RegisterRenderTypes();
  RegisterPhysics3DTypes();
  RegisterPhysics2DTypes();
  RegisterUiTypes();
  RegisterType<FirstPersonController>();
}

}  // namespace orbitkit
