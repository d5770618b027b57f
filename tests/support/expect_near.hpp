/*
 * Each component gets its own non-fatal EXPECT_NEAR, so one call can report several mismatches and
 * the test goes on; the tolerance is an absolute bound per component, not a distance.
 */
#pragma once
// Component-wise closeness checks for vectors.

#include <gtest/gtest.h>

#include "platform/scene/math.hpp"

namespace orbitkit::testing {

inline void ExpectNear(const Vec3f& actual, const Vec3f& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

inline void ExpectNear(const Vec2f& actual, const Vec2f& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

}  // namespace orbitkit::testing
