#pragma once
// Dim2D: the kinds of the 2D physics world under one name, the twin of Dim3D
// (platform/physics3d/dim3d.hpp), with the same members.

#include <string_view>

#include "platform/physics2d/collider2d.hpp"
#include "platform/physics2d/physics2d_types.hpp"
#include "platform/physics2d/physics_material2d.hpp"
#include "platform/physics2d/rigidbody2d.hpp"

namespace orbitkit {

struct Dim2D {
  static constexpr std::string_view kSuffix = "2D";
  // Positions, directions and box sizes in the plane (x, y).
  using Vec = Vec2f;
  static constexpr int kAxes = 2;

  using Body = Rigidbody2D;
  using Collider = Collider2D;
  using Material = PhysicsMaterial2D;
  using RayHit = RayHit2D;
  using ForceMode = ForceApplyMode2D;

  // A body's physics position as a 3D point: (x, y, 0).
  static Vec3f PhysicsPosition(const Body& body) {
    const Vec2f p = body.Position();
    return {p.x, p.y, 0.0f};
  }
};

}  // namespace orbitkit
