// The size-by-ray companion: the field reaches as far as a ray from its object reaches, plus an
// offset; a box field gets its half extents instead, axis by axis. The 2D twin casts along its
// object's right axis and measures in the plane.
#include <gtest/gtest.h>

#include "gravity/companion_scene.hpp"
#include "gravity/vrell_size_by_raycast.hpp"

namespace Vrellmoor {
namespace {

using testing::ExpectNear;

class SizeByRaycastTest : public testing::CompanionTest {
 protected:
  Vrell_SizeByRaycast& RayField(Vrell::Shape shape = Vrell::Shape::Sphere) {
    Vrell& f = Field(Vec3f(0.0f), [shape](Vrell& v) { v._shape(shape); });
    return Companion<Vrell_SizeByRaycast>(f);
  }
  static Vrell& FieldOf(const Vrell_SizeByRaycast& c) { return *c.GetComponent<Vrell>(); }
};

TEST_F(SizeByRaycastTest, ANewCompanionHasItsDefaultsAndNeedsAField) {
  GameObject& bare = Object("bare");
  const Vrell_SizeByRaycast& c = bare.AddComponent<Vrell_SizeByRaycast>();
  EXPECT_NE(bare.GetComponent<Vrell>(), nullptr);
  EXPECT_EQ(c.OffsetRaycast(), 1.0f);
  EXPECT_EQ(c.MaxVrellSize(), 10.0f);
  EXPECT_FALSE(c.DontSizeBoxSizeX() || c.DontSizeBoxSizeY() || c.DontSizeBoxSizeZ());
  EXPECT_EQ(c.HitPoint(), Vec3f(0.0f));
  EXPECT_EQ(c._layerMask(), orbitkit::kAllLayers);
}

TEST_F(SizeByRaycastTest, TheSizeIsTheRaysReachPlusTheOffset) {
  struct Case {
    const char* name;
    float wall;                // distance of a wall ahead, 0 for none
    int wallLayer;             // its layer
    orbitkit::LayerBits mask;  // the companion's
    float size;                // the field's size after a few frames
    Vec3f hitPoint;
  };
  const Case cases[] = {
      {"nothing in range", 0, 0, orbitkit::kAllLayers, 11, Vec3f(0.0f)},
      {"a wall 4 ahead", 4, 0, orbitkit::kAllLayers, 5, Vec3f(0, 0, 4)},
      {"a wall beyond the ray", 12, 0, orbitkit::kAllLayers, 11, Vec3f(0.0f)},
      {"a wall on a layer the ray ignores", 4, 3, ~(1 << 3), 11, Vec3f(0.0f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Vrell_SizeByRaycast& companion = RayField();
    companion._layerMask(c.mask);
    if (c.wall > 0) WallAhead(c.wall, c.wallLayer);
    Step(3);
    EXPECT_NEAR(FieldOf(companion).Size(), c.size, 1e-4f);
    ExpectNear(companion.HitPoint(), c.hitPoint);
    EXPECT_EQ(FieldOf(companion).BoxSize(), Vec3f(5.0f));  // not a box: its box is untouched
    ClearScene();
  }
}

TEST_F(SizeByRaycastTest, TheRayFollowsTheObjectsForwardAxisAndANearerLayerIsSeenThrough) {
  Vrell_SizeByRaycast& companion = RayField();
  companion.GetTransform().EulerAngles(Vec3f(0, 90, 0));  // forward is now +x
  companion._layerMask(1 << 0);
  Wall("near, ignored", Vec3f(2.5f, 0, 0), Vec3f(1, 4, 4), 5);
  Wall("far", Vec3f(6.5f, 0, 0), Vec3f(1, 4, 4), 0);
  Step(2);
  EXPECT_NEAR(FieldOf(companion).Size(), 7.0f, 1e-4f);
  ExpectNear(companion.HitPoint(), Vec3f(6, 0, 0));
}

TEST_F(SizeByRaycastTest, ABoxFieldGetsItsHalfExtentsExceptThoseHeld) {
  Vrell_SizeByRaycast& companion = RayField(Vrell::Shape::Box);
  companion.DontSizeBoxSizeY(true);
  FieldOf(companion).BoxSize(Vec3f(7, 8, 9));
  WallAhead(2.0f);
  Step(2);
  ExpectNear(FieldOf(companion).BoxSize(), Vec3f(3, 8, 3));
  EXPECT_EQ(FieldOf(companion).Size(), 10.0f);  // the first frame's maximum, kept
}

TEST_F(SizeByRaycastTest, SwitchedOffItLeavesTheFieldAsLastWritten) {
  Vrell_SizeByRaycast& companion = RayField();
  Step();
  companion.Enabled(false);
  WallAhead(4.0f);
  Step(2);
  EXPECT_NEAR(FieldOf(companion).Size(), 11.0f, 1e-4f);
  companion.Enabled(true);
  Step();
  EXPECT_NEAR(FieldOf(companion).Size(), 5.0f, 1e-4f);
}

// --- The 2D twin ------------------------------------------------------------------------------

class SizeByRaycast2DTest : public testing::Companion2DTest {
 protected:
  Vrell_SizeByRaycast2D& RayField(Vrell2D::Shape2D shape = Vrell2D::Shape2D::Sphere,
                                  const Vec3f& at = Vec3f(0.0f)) {
    Vrell2D& f = Field(at, [shape](Vrell2D& v) { v._shape2D(shape); });
    return Companion<Vrell_SizeByRaycast2D>(f);
  }
  static Vrell2D& FieldOf(const Vrell_SizeByRaycast2D& c) { return *c.GetComponent<Vrell2D>(); }
};

TEST_F(SizeByRaycast2DTest, ANewCompanionHasItsDefaultsAndNeedsA2DField) {
  GameObject& bare = Object("bare");
  const Vrell_SizeByRaycast2D& c = bare.AddComponent<Vrell_SizeByRaycast2D>();
  EXPECT_NE(bare.GetComponent<Vrell2D>(), nullptr);
  EXPECT_EQ(c.OffsetRaycast(), 1.0f);
  EXPECT_EQ(c.MaxVrellSize(), 10.0f);
  EXPECT_FALSE(c.DontSizeBoxSizeX() || c.DontSizeBoxSizeY());
  EXPECT_EQ(c.HitPoint(), Vec2f(0.0f));
  EXPECT_EQ(c._layerMask(), orbitkit::kAllLayers);
}

TEST_F(SizeByRaycast2DTest, TheSizeIsTheRaysReachInThePlanePlusTheOffset) {
  struct Case {
    const char* name;
    Vec3f at;    // the field's object, looking along +x
    float wall;  // near face of a wall ahead along x, 0 for none
    int wallLayer;
    orbitkit::LayerBits mask;  // the companion's
    float size;
    Vec2f hitPoint;
  };
  const Case cases[] = {
      {"nothing in range", Vec3f(0.0f), 0, 0, orbitkit::kAllLayers, 11, Vec2f(0.0f)},
      {"a wall 4 ahead", Vec3f(0.0f), 4, 0, orbitkit::kAllLayers, 5, Vec2f(4, 0)},
      // The object's z is no part of the distance.
      {"a wall 4 ahead of an object off the plane", Vec3f(0, 0, 3), 4, 0, orbitkit::kAllLayers, 5,
       Vec2f(4, 0)},
      {"a wall beyond the ray", Vec3f(0.0f), 12, 0, orbitkit::kAllLayers, 11, Vec2f(0.0f)},
      {"a wall on a layer the ray ignores", Vec3f(0.0f), 4, 3, ~(1 << 3), 11, Vec2f(0.0f)},
      // Starting inside a collider the hit is at the origin, which counts as no hit.
      {"a ray starting inside a wall", Vec3f(4.5f, 0, 0), 4, 0, orbitkit::kAllLayers, 11,
       Vec2f(0.0f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Vrell_SizeByRaycast2D& companion = RayField(Vrell2D::Shape2D::Sphere, c.at);
    companion._layerMask(c.mask);
    if (c.wall > 0) WallAhead(c.wall, c.wallLayer);
    Step(3);
    EXPECT_NEAR(FieldOf(companion).Size(), c.size, 1e-4f);
    ExpectNear(companion.HitPoint(), c.hitPoint);
    EXPECT_EQ(FieldOf(companion).BoxSize(), Vec2f(5.0f));  // not a box: its box is untouched
    ClearScene();
  }
}

TEST_F(SizeByRaycast2DTest, TheRayFollowsTheObjectsRightAxis) {
  Vrell_SizeByRaycast2D& companion = RayField(Vrell2D::Shape2D::Raycast);
  companion.GetTransform().EulerAngles(Vec3f(0, 0, 90));  // right is now +y
  WallAhead(2.0f);                                        // along x: not on the ray
  Wall("above", Vec3f(0, 6.5f, 0), Vec2f(4, 1));
  Step(2);
  EXPECT_NEAR(FieldOf(companion).Size(), 7.0f, 1e-4f);
  ExpectNear(companion.HitPoint(), Vec2f(0, 6));
}

TEST_F(SizeByRaycast2DTest, ABoxFieldGetsItsHalfExtentsExceptThoseHeld) {
  struct Case {
    bool holdX, holdY;
    Vec2f box;
  };
  for (const Case& c : {Case{false, false, Vec2f(3, 3)}, Case{false, true, Vec2f(3, 8)},
                        Case{true, false, Vec2f(7, 3)}}) {
    SCOPED_TRACE(::testing::Message() << c.holdX << c.holdY);
    Vrell_SizeByRaycast2D& companion = RayField(Vrell2D::Shape2D::Box);
    companion.DontSizeBoxSizeX(c.holdX);
    companion.DontSizeBoxSizeY(c.holdY);
    FieldOf(companion).BoxSize(Vec2f(7, 8));
    WallAhead(2.0f);
    Step(2);
    ExpectNear(FieldOf(companion).BoxSize(), c.box);
    EXPECT_EQ(FieldOf(companion).Size(), 10.0f);  // the first frame's maximum, kept
    ClearScene();
  }
}

}  // namespace
}  // namespace Vrellmoor
