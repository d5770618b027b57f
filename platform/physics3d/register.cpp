/*
 * Registers the body, the three collider shapes, the physics material and the five joints in one
 * call; a type added to the module needs its own line here to be included.
 */
#include "platform/physics3d/register.hpp"

#include "platform/physics3d/collider.hpp"
#include "platform/physics3d/joint_kinds.hpp"
#include "platform/physics3d/physics_material.hpp"
#include "platform/physics3d/rigidbody.hpp"

namespace orbitkit {

void RegisterPhysics3DTypes() {
  RegisterType<Rigidbody>();
  RegisterType<SphereCollider>();
  RegisterType<BoxCollider>();
  RegisterType<CapsuleCollider>();
  RegisterType<PhysicsMaterial>();
  RegisterType<FixedJoint>();
  RegisterType<CharacterJoint>();
  RegisterType<SpringJoint>();
  RegisterType<HingeJoint>();
  RegisterType<ConfigurableJoint>();
}

}  // namespace orbitkit
