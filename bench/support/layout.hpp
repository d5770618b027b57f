#pragma once
// Where the bodies of a benchmark scene go: balls of radius 0.5 m on a lattice 1.5 m apart
// (0.5 m gaps, so nothing touches), `inside` of them nearest to the origin and wholly inside the
// query sphere (circle in 2D) of radius `queryRadius` about the origin, and `outside` more beyond
// it, nearest first, none touching the query shape. Every scene of a benchmark run (platform,
// Bullet, Box2D) is built from these positions, so all measure the same bodies.

#include <vector>

#include "platform/scene/math.hpp"

namespace orbitkit::bench {

inline constexpr float kBodyRadius = 0.5f;
inline constexpr float kSpacing = 1.5f;
// Push per metre of distance from the query's centre (a field's forcePower).
inline constexpr float kPower = 10.0f;

struct Layout3D {
  std::vector<Vec3f> positions;  // the `inside` bodies first
  int inside = 0;
  float queryRadius = 0.0f;  // centre: the origin
};

struct Layout2D {
  std::vector<Vec2f> positions;  // the `inside` bodies first
  int inside = 0;
  float queryRadius = 0.0f;  // centre: the origin
};

Layout3D MakeLayout3D(int inside, int outside);
Layout2D MakeLayout2D(int inside, int outside);

}  // namespace orbitkit::bench
