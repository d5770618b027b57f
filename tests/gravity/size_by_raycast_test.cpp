// The size-by-ray companion: the field reaches as far as a ray from its object reaches, plus an
// offset; a box field gets its half extents instead, axis by axis.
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

}  // namespace
}  // namespace Vrellmoor
