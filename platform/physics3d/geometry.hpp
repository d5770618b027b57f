#pragma once
// Exact tests on the three primitive collider shapes in world space: bounds, closest point,
// overlap with a sphere or a box, ray entry and the sweep of a sphere. Shared by colliders and
// queries; no physics library involved.

#include <cstdint>

#include "platform/scene/math.hpp"

namespace orbitkit::geometry {

enum class ShapeKind : std::uint8_t { Sphere, Box, Capsule };

// A primitive shape placed in the world. A capsule is the set of points within `radius` of the
// segment centre ± axis * halfHeight.
struct Shape {
  ShapeKind kind = ShapeKind::Sphere;
  Vec3f center{0.0f};
  Quatf rotation{};
  float radius = 0.0f;           // sphere and capsule
  Vec3f halfExtents{0.0f};       // box
  float halfHeight = 0.0f;       // capsule: half the length of the inner segment
  Vec3f axis{0.0f, 1.0f, 0.0f};  // capsule: world direction of the segment (unit)

  Vec3f SegmentA() const { return center - axis * halfHeight; }
  Vec3f SegmentB() const { return center + axis * halfHeight; }
};

struct RayHit {
  float distance = 0.0f;
  Vec3f point{0.0f};
  Vec3f normal{0.0f};
};

Aabb Bounds(const Shape& s);
// The point of the shape nearest to `p`; `p` itself when it lies inside.
Vec3f ClosestPoint(const Shape& s, const Vec3f& p);
bool Contains(const Shape& s, const Vec3f& p);

bool OverlapsSphere(const Shape& s, const Vec3f& center, float radius);
// Exact for spheres and boxes; capsules are left to the caller (returns false).
bool OverlapsBox(const Shape& s, const Vec3f& center, const Vec3f& halfExtents,
                 const Quatf& rotation);

// Where a ray from `origin` along unit `direction` enters the shape within `maxDistance`.
// A ray starting inside does not enter: false.
bool Raycast(const Shape& s, const Vec3f& origin, const Vec3f& direction, float maxDistance,
             RayHit& hit);

// Closest points between segments p1-q1 and p2-q2 (parameters s, t in 0..1).
float SegmentSegmentDistanceSq(const Vec3f& p1, const Vec3f& q1, const Vec3f& p2, const Vec3f& q2,
                               float& s, float& t);
Vec3f ClosestPointOnSegment(const Vec3f& a, const Vec3f& b, const Vec3f& p);

// Ray entry into the capsule a-b of `radius` (false when starting inside or missing it).
bool RaycastCapsule(const Vec3f& a, const Vec3f& b, float radius, const Vec3f& origin,
                    const Vec3f& direction, float maxDistance, RayHit& hit);

}  // namespace orbitkit::geometry
