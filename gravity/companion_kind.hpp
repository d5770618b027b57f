#pragma once
// What the companions of a gravity field need to know about the field they serve, one kind
// struct per field class. Each companion is written once as a template over its kind; the 3D
// companions are its instantiations with CompanionKind3D, the 2D twins those with
// CompanionKind2D (and the align-to-force companion adds a kind of its own on top of each).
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
#include "gravity/vrell2d.hpp"
#include "platform/physics2d/rigidbody2d.hpp"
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

struct CompanionKind2D {
  using FieldType = Vrell2D;
  using BodyType = orbitkit::Rigidbody2D;
  using ColliderType = orbitkit::Collider2D;
  using BoxSize = orbitkit::Vec2f;
  using Point = orbitkit::Vec2f;
  static constexpr int kBoxAxes = 2;
  static constexpr std::string_view kSuffix = "2D";

  static bool IsBox(const Vrell2D& field) { return field._shape2D() == Vrell2D::Shape2D::Box; }

  // The gravity scale of a 2D body: 0, and back to 1 (not to the scale it had before).
  static void TakeGravity(orbitkit::Rigidbody2D& body) { body.GravityScale(0.0f); }
  static void GiveGravity(orbitkit::Rigidbody2D& body) { body.GravityScale(1.0f); }

  // The single-hit 2D ray from `from`'s world (x, y) along the x and y of its right axis,
  // `length` long, on the layers of `mask`; whether triggers stop it is the 2D world's setting.
  // The distance is the one in the plane from the origin to the hit point (0 for a ray that
  // starts inside a collider).
  static RayReach<Point> CastRay(const orbitkit::Transform& from, float length,
                                 orbitkit::LayerBits mask);

  // The 2D hover trigger counts every hit its ray reports, also one at its full length.
  static constexpr bool kHoverCountsHitAtFullLength = true;
};

}  // namespace Vrellmoor
