#pragma once
// The physics kinds a gravity field works with, one traits struct per field class. The records
// and the filter that the 3D field and its 2D twin share are written once over these traits.
//
// Each traits struct names the collider, body and material types, the stored type names of the
// records that differ between the two fields, and the body's physics position as a 3D point
// (the 2D body's (x, y) becomes (x, y, 0)).

#include <string_view>

#include "platform/physics2d/collider2d.hpp"
#include "platform/physics2d/physics_material2d.hpp"
#include "platform/physics2d/rigidbody2d.hpp"
#include "platform/physics3d/collider.hpp"
#include "platform/physics3d/physics_material.hpp"
#include "platform/physics3d/rigidbody.hpp"

namespace Vrellmoor {

struct FieldTraits3D {
  using Collider = orbitkit::Collider;
  using Body = orbitkit::Rigidbody;
  using Material = orbitkit::PhysicsMaterial;
  static constexpr std::string_view kFilterName = "Vrellmoor.Vrell.FilterProperties";
  static constexpr std::string_view kForcePositionName = "Vrellmoor.Vrell.ForcePositionProperties";
  static orbitkit::Vec3f PhysicsPosition(const Body& body) { return body.Position(); }
};

struct FieldTraits2D {
  using Collider = orbitkit::Collider2D;
  using Body = orbitkit::Rigidbody2D;
  using Material = orbitkit::PhysicsMaterial2D;
  static constexpr std::string_view kFilterName = "Vrellmoor.Vrell2D.FilterProperties";
  static constexpr std::string_view kForcePositionName =
      "Vrellmoor.Vrell2D.ForcePositionProperties";
  static orbitkit::Vec3f PhysicsPosition(const Body& body) {
    const orbitkit::Vec2f p = body.Position();
    return {p.x, p.y, 0.0f};
  }
};

}  // namespace Vrellmoor
