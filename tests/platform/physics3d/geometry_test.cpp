// The exact shape tests behind queries.
#include "platform/physics3d/geometry.hpp"

#include <gtest/gtest.h>

#include "support/physics3d_scene.hpp"

namespace orbitkit::geometry {
namespace {

using testing::ExpectNear;

// Checks the exact shape functions against results worked out by hand. Box and Capsule fill a
// Shape for their kind, and the tests pass it straight to the ray, overlap, closest-point and
// bounds functions, so no scene is built and nothing is stepped. The tests share no state and can
// run in any order. Distances lie just inside or just outside a limit, so a small error in an
// extent or an axis flips a result.
Shape Box(const Vec3f& center, const Vec3f& half, const Quatf& rotation = Quatf()) {
  Shape s;
  s.kind = ShapeKind::Box;
  s.center = center;
  s.halfExtents = half;
  s.rotation = rotation;
  return s;
}

Shape Capsule(const Vec3f& center, float radius, float halfHeight, const Vec3f& axis) {
  Shape s;
  s.kind = ShapeKind::Capsule;
  s.center = center;
  s.radius = radius;
  s.halfHeight = halfHeight;
  s.axis = axis;
  return s;
}

TEST(GeometryTest, RayEntersABoxThroughTheFaceItMeets) {
  // The quarter turn about y gives world half extents of (3, 2, 1). The three rays start 10 away,
  // so they enter at 10 - 3 = 7, 10 - 2 = 8 and 10 - 1 = 9; ignoring the rotation would swap the 7
  // and the 9.
  const Shape box = Box(Vec3f(0.0f), Vec3f(1, 2, 3), AngleAxis(90, kUp));  // x and z swap
  struct Case {
    Vec3f origin, direction;
    float distance;
    Vec3f normal;
  };
  const Case cases[] = {
      {{10, 0, 0}, {-1, 0, 0}, 7, {1, 0, 0}},
      {{0, -10, 0}, {0, 1, 0}, 8, {0, -1, 0}},
      {{0, 0, 10}, {0, 0, -1}, 9, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    RayHit h;
    ASSERT_TRUE(Raycast(box, c.origin, c.direction, 100.0f, h));
    EXPECT_NEAR(h.distance, c.distance, 1e-4f);
    ExpectNear(h.normal, c.normal);
  }
  RayHit h;
  EXPECT_FALSE(Raycast(box, Vec3f(10, 0, 0), Vec3f(1, 0, 0), 100.0f, h));    // away
  EXPECT_FALSE(Raycast(box, Vec3f(10, 0, 0), Vec3f(-1, 0, 0), 6.9f, h));     // too short
  EXPECT_FALSE(Raycast(box, Vec3f(0.5f, 0, 0), Vec3f(1, 0, 0), 100.0f, h));  // inside
}

TEST(GeometryTest, RayMeetsTheCapsuleSideAndItsCaps) {
  const Shape c = Capsule(Vec3f(0.0f), 0.5f, 1.0f, kUp);
  RayHit h;
  ASSERT_TRUE(Raycast(c, Vec3f(5, 0.5f, 0), Vec3f(-1, 0, 0), 10.0f, h));
  EXPECT_NEAR(h.distance, 4.5f, 1e-4f);
  ExpectNear(h.normal, Vec3f(1, 0, 0));
  ASSERT_TRUE(Raycast(c, Vec3f(0, 5, 0), Vec3f(0, -1, 0), 10.0f, h));
  EXPECT_NEAR(h.distance, 3.5f, 1e-4f);
  ExpectNear(h.normal, Vec3f(0, 1, 0));
  // The upper cap ends at 1 + 0.5 = 1.5, so a ray at height 1.6 passes over it.
  EXPECT_FALSE(Raycast(c, Vec3f(5, 1.6f, 0), Vec3f(-1, 0, 0), 10.0f, h));
}

TEST(GeometryTest, OrientedBoxesSeparateOnlyWhenAnAxisSplitsThem) {
  const Shape a = Box(Vec3f(0.0f), Vec3f(1.0f));
  // Turned 45 degrees about z, a unit cube reaches sqrt(2) along x.
  EXPECT_TRUE(OverlapsBox(a, Vec3f(2.3f, 0, 0), Vec3f(1.0f), AngleAxis(45, Vec3f(0, 0, 1))));
  // The reaches along x add up to 1 + 1.414 = 2.414: centres 2.3 apart still overlap, 2.5 apart do
  // not.
  EXPECT_FALSE(OverlapsBox(a, Vec3f(2.5f, 0, 0), Vec3f(1.0f), AngleAxis(45, Vec3f(0, 0, 1))));
  // Edge against edge: separated only by a cross-product axis.
  const Quatf edge = AngleAxis(45, Vec3f(0, 0, 1)) * AngleAxis(45, Vec3f(1, 0, 0));
  EXPECT_FALSE(OverlapsBox(Box(Vec3f(0.0f), Vec3f(1.0f), AngleAxis(45, Vec3f(0, 1, 0))),
                           Vec3f(2.3f, 2.3f, 0), Vec3f(1.0f), edge));
  EXPECT_TRUE(OverlapsBox(a, Vec3f(1.9f, 1.9f, 1.9f), Vec3f(1.0f), Quatf()));
}

TEST(GeometryTest, ClosestPointsAndBounds) {
  const Shape c = Capsule(Vec3f(1, 0, 0), 1.0f, 2.0f, Vec3f(0, 0, 1));
  // The nearest point of the inner segment is (1, 0, 1); one radius from there toward the query
  // point gives (1, 1, 1).
  ExpectNear(ClosestPoint(c, Vec3f(1, 5, 1)), Vec3f(1, 1, 1));
  ExpectNear(ClosestPoint(c, Vec3f(1, 0, 10)), Vec3f(1, 0, 3));
  // A point inside the capsule is its own closest point: it lies about 0.71 from the segment end
  // at (1, 0, 2), within the radius of 1.
  ExpectNear(ClosestPoint(c, Vec3f(1, 0.5f, 2.5f)), Vec3f(1, 0.5f, 2.5f));
  ExpectNear(Bounds(c).extents, Vec3f(1, 1, 3));
  const Shape box = Box(Vec3f(0.0f), Vec3f(1, 1, 1), AngleAxis(45, Vec3f(0, 0, 1)));
  ExpectNear(Bounds(box).extents, Vec3f(std::sqrt(2.0f), std::sqrt(2.0f), 1));
  float s = 0, t = 0;
  // The segments pass each other at their midpoints, (1, 0, 0) and (1, 1, 0), so both parameters
  // are 0.5 and the squared distance is 1.
  EXPECT_NEAR(SegmentSegmentDistanceSq(Vec3f(0, 0, 0), Vec3f(2, 0, 0), Vec3f(1, 1, -1),
                                       Vec3f(1, 1, 1), s, t),
              1.0f, 1e-5f);
  EXPECT_NEAR(s, 0.5f, 1e-5f);
  EXPECT_NEAR(t, 0.5f, 1e-5f);
}

}  // namespace
}  // namespace orbitkit::geometry
