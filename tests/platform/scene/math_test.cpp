/*
 * Checks the math helpers against vectors and angles worked out by hand. Many rotations are judged
 * by where they take the basis vectors, since a quaternion and its negative turn things alike and
 * Euler angles are not unique. The tests share no state and can run in any order.
 */
#include "platform/scene/math.hpp"

#include <gtest/gtest.h>

#include "support/expect_near.hpp"

#include <glm/geometric.hpp>

namespace orbitkit {
namespace {

using testing::ExpectNear;

TEST(Math, QuarterTurnAboutYTakesForwardToRight) {
  const Quatf q = FromEulerDegrees({0, 90, 0});
  ExpectNear(q * kForward, {1, 0, 0});
  ExpectNear(q * kRight, {0, 0, -1});
  ExpectNear(q * kUp, {0, 1, 0});
}

TEST(Math, EulerOrderIsZThenXThenY) {
  const Vec3f e{30, 40, 50};
  // In a quaternion product the rightmost factor acts first, so this reads Z, then X, then Y. The
  // absolute dot product below accepts either sign.
  const Quatf expected = AngleAxis(e.y, kUp) * AngleAxis(e.x, kRight) * AngleAxis(e.z, kForward);
  const Quatf q = FromEulerDegrees(e);
  EXPECT_NEAR(std::abs(glm::dot(q, expected)), 1.0f, 1e-6f);
  const Quatf r = FromEulerRadians(e * kDegToRad);
  EXPECT_NEAR(std::abs(glm::dot(q, r)), 1.0f, 1e-6f);
}

TEST(Math, EulerRoundTripsIntoZeroTo360) {
  struct Case {
    Vec3f in, out;
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},     {{10, 20, 30}, {10, 20, 30}},     {{-10, 0, 0}, {350, 0, 0}},
      {{0, -90, 0}, {0, 270, 0}}, {{45, 135, 300}, {45, 135, 300}}, {{0, 0, 720.5f}, {0, 0, 0.5f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
    const Vec3f e = ToEulerDegrees(FromEulerDegrees(c.in));
    ExpectNear(e, c.out, 2e-3f);
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(e[i], 0.0f);
      EXPECT_LT(e[i], 360.0f);
    }
  }
}

// With X at 90 degrees, Y and Z turn about the same axis and many angle pairs give one rotation.
// So the turned axes are compared, not the angles.
TEST(Math, EulerAtGimbalLockStillDescribesTheRotation) {
  const Quatf q = FromEulerDegrees({90, 30, 20});
  const Quatf back = FromEulerDegrees(ToEulerDegrees(q));
  ExpectNear(back * kForward, q * kForward);
  ExpectNear(back * kUp, q * kUp);
}

TEST(Math, LookAndFromToRotations) {
  ExpectNear(LookRotation({1, 0, 0}) * kForward, {1, 0, 0});
  ExpectNear(LookRotation({1, 0, 0}) * kUp, {0, 1, 0});
  ExpectNear(LookRotation({0, 1, 0}) * kForward, {0, 1, 0});  // up hint parallel to forward
  // Opposite directions have a zero cross product, so the turning axis must be chosen separately.
  ExpectNear(FromToRotation({0, 0, 1}, {0, 0, -1}) * kForward, {0, 0, -1});
  ExpectNear(FromToRotation({1, 0, 0}, {0, 2, 0}) * kRight, {0, 1, 0});
  EXPECT_EQ(LookRotation({0, 0, 0}), Quatf{});
}

TEST(Math, SlerpClampsAndAcceptsNonUnitInput) {
  const Quatf a{};
  const Quatf b = AngleAxis(90, kUp);
  EXPECT_NEAR(AngleBetween(Slerp(a, b, 2.0f), b), 0.0f, 1e-2f);
  EXPECT_NEAR(AngleBetween(Slerp(a, b, -1.0f), a), 0.0f, 1e-2f);
  const Quatf half = Slerp(a, Quatf(0.5f, 0, 0, 0.5f), 1.0f);  // (0,0,z,w) not normalised
  EXPECT_NEAR(glm::length(half), 1.0f, 1e-5f);
  // Lengths are blended too: halfway between 1 and 3 is 2.
  ExpectNear(SlerpDirections({1, 0, 0}, {0, 0, 3}, 0.5f), glm::normalize(Vec3f(1, 0, 1)) * 2.0f);
}

TEST(Math, AabbContainsIsInclusive) {
  // Given as centre and extents, so the box spans 0..2, 1..3 and 2..4; the corners count as
  // inside.
  const Aabb box{{1, 2, 3}, {1, 1, 1}};
  EXPECT_TRUE(box.Contains({1, 2, 3}));
  EXPECT_TRUE(box.Contains({2, 3, 4}));
  EXPECT_TRUE(box.Contains({0, 1, 2}));
  EXPECT_FALSE(box.Contains({2.001f, 2, 3}));
  const Aabb flat{{0, 0, 5}, {1, 1, 0}};
  EXPECT_TRUE(flat.Contains({0.5f, -1, 5}));
  EXPECT_FALSE(flat.Contains({0, 0, 5.01f}));
}

TEST(Math, LayerMasks) {
  EXPECT_TRUE(LayerInMask(kAllLayers, 0));
  EXPECT_TRUE(LayerInMask(kAllLayers, 31));
  EXPECT_TRUE(LayerInMask(1 << 3, 3));
  EXPECT_FALSE(LayerInMask(1 << 3, 2));
  // Layers stop at 31. Shifting a 32-bit value by 32 is undefined in C++, so the range has to be
  // checked before the shift.
  EXPECT_FALSE(LayerInMask(kAllLayers, 32));
}

}  // namespace
}  // namespace orbitkit
