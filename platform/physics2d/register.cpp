#include "platform/physics2d/register.hpp"

#include "platform/physics2d/box_collider2d.hpp"
#include "platform/physics2d/circle_collider2d.hpp"
#include "platform/physics2d/physics_material2d.hpp"
#include "platform/physics2d/rigidbody2d.hpp"

namespace orbitkit {

void RegisterPhysics2DTypes() {
  RegisterType<Rigidbody2D>();
  RegisterType<CircleCollider2D>();
  RegisterType<BoxCollider2D>();
  RegisterType<PhysicsMaterial2D>();
}

}  // namespace orbitkit
