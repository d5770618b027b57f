#pragma once
// What the companions of a gravity field need to know about the field they serve, one kind
// struct per field class. Each companion is written once as a template over its kind; the 3D
// companions are its instantiations with CompanionKind3D, and a 2D twin is the instantiation
// with a 2D kind of the same shape plus the differences its class names.
//
// A kind names:
//   FieldType, BodyType, ColliderType  the field class and the physics kinds it pushes;
//   BoxSize, Point, kBoxAxes           the field's box half extents, a hit point, their axes;
//   kSuffix                            appended to every stored type name ("" here, "2D");
//   IsBox(field)                       whether the field gathers with its box;
//   TakeGravity / GiveGravity          the no-gravity companion's effect on a body;
//   CastRay(from, length, mask)        the ray companions' query (below);
//   kHoverCountsHitAtFullLength        whether a hover hit at exactly the ray's length counts.

#include <string_view>

#include "gravity/vrell.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/scene/math.hpp"
#include "platform/scene/transform.hpp"

namespace Vrellmoor {

// The nearest thing a companion's ray meets: whether something was hit, how far from the ray's
// origin and where.
template <class Point>
struct RayReach {
  bool hit = false;
  float distance = 0.0f;
  Point point{0.0f};
};

struct CompanionKind3D {
  using FieldType = Vrell;
  using BodyType = orbitkit::Rigidbody;
  using ColliderType = orbitkit::Collider;
  using BoxSize = orbitkit::Vec3f;
  using Point = orbitkit::Vec3f;
  static constexpr int kBoxAxes = 3;
  static constexpr std::string_view kSuffix = "";

  static bool IsBox(const Vrell& field) { return field._shape() == Vrell::Shape::Box; }

  // The gravity switch of a 3D body.
  static void TakeGravity(orbitkit::Rigidbody& body) { body.UseGravity(false); }
  static void GiveGravity(orbitkit::Rigidbody& body) { body.UseGravity(true); }

  // The single-hit ray from `from`'s world position along its forward axis, `length` long, on
  // the layers of `mask`; whether triggers stop it is the physics world's global setting. The
  // distance is the one the query reports.
  static RayReach<Point> CastRay(const orbitkit::Transform& from, float length,
                                 orbitkit::LayerBits mask);

  // The 3D hover trigger refuses a hit at exactly its ray's length.
  static constexpr bool kHoverCountsHitAtFullLength = false;
};

}  // namespace Vrellmoor
