/*
 * Makes thirteen RegisterType calls, one for each 2D physics type, and keeps no state of its own,
 * so a second call runs the same list again. A type added to the list needs its header included
 * here too.
 */
#include "platform/physics2d/register.hpp"

#include "platform/physics2d/box_collider2d.hpp"
#include "platform/physics2d/circle_collider2d.hpp"
#include "platform/physics2d/joint_kinds2d.hpp"
#include "platform/physics2d/physics_material2d.hpp"
#include "platform/physics2d/rigidbody2d.hpp"

namespace orbitkit {

void RegisterPhysics2DTypes() {
  RegisterType<Rigidbody2D>();
  RegisterType<CircleCollider2D>();
  RegisterType<BoxCollider2D>();
  RegisterType<PhysicsMaterial2D>();
  RegisterType<FixedJoint2D>();
  RegisterType<SpringJoint2D>();
  RegisterType<DistanceJoint2D>();
  RegisterType<FrictionJoint2D>();
  RegisterType<HingeJoint2D>();
  RegisterType<RelativeJoint2D>();
  RegisterType<SliderJoint2D>();
  RegisterType<TargetJoint2D>();
  RegisterType<WheelJoint2D>();
}

}  // namespace orbitkit
