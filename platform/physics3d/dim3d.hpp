#pragma once
// Dim3D: the kinds of the 3D physics world under one name, for components written once for both
// worlds. A 3D/2D twin is a template over its dimension's traits, which derive from Dim3D or
// Dim2D (platform/physics2d/dim2d.hpp) and add the system's own rules where the twins differ
// (see docs/architecture.md). The two structs have the same members.

#include <string_view>

#include "platform/physics3d/collider.hpp"
#include "platform/physics3d/physics_material.hpp"
#include "platform/physics3d/physics_types.hpp"
#include "platform/physics3d/rigidbody.hpp"

namespace orbitkit {

struct Dim3D {
  // Appended to the names of a twin's stored types ("" here, "2D" in 2D).
  static constexpr std::string_view kSuffix = "";
  // Positions, directions and box sizes in the physics world, and their number of axes.
  using Vec = Vec3f;
  static constexpr int kAxes = 3;

  using Body = Rigidbody;
  using Collider = orbitkit::Collider;
  using Material = PhysicsMaterial;
  using RayHit = RayHit3D;
  using ForceMode = ForceApplyMode;

  // A body's physics position as a 3D point.
  static Vec3f PhysicsPosition(const Body& body) { return body.Position(); }
};

}  // namespace orbitkit
