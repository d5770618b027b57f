#pragma once
// What the physics engines can simulate, in one place. The scene loader refuses a file whose
// values lie outside these bounds (a problem with the file and the JSON path); the 3D and 2D
// worlds check what reaches them from code: a body or collider whose pose or shape falls outside
// stays out of the simulation (one error in the log naming the object), and a setter given a
// value outside its range refuses it (one error) or clamps it, as its header says.
//
// Both engines compute in 32-bit floats. Beyond a million metres from the origin the spacing of
// floats passes 6 cm, more than either engine's contact tolerance; shapes smaller than 0.1 mm
// (0.001 m in 2D, where Box2D needs a polygon with area) have no contact margin left.

#include <cmath>

#include "platform/scene/math.hpp"

namespace orbitkit::limits {

// Positions, shape centres and offsets: each coordinate within ±kMaxCoordinate metres.
inline constexpr float kMaxCoordinate = 1e6f;
// Shape sizes after scaling (diameters, full box sizes, capsule heights): at most kMaxExtent
// metres; smaller than kMinExtent is raised to it.
inline constexpr float kMaxExtent = 1e6f;
inline constexpr float kMinExtent = 1e-4f;
// Each component of a transform's scale within ±kMaxScale.
inline constexpr float kMaxScale = 1e6f;
// Body masses in kilograms: more than 0 and at most kMaxMass.
inline constexpr float kMaxMass = 1e12f;

inline bool Finite(float v) {
  return std::isfinite(v);
}
inline bool Finite(const Vec2f& v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}
inline bool Finite(const Vec3f& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
inline bool Finite(const Quatf& q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// Both finite, in few instructions (forces and their points, on every push): v - v is 0 for a
// finite v and NaN for an infinite or NaN one.
inline bool Finite(const Vec2f& a, const Vec2f& b) {
  const Vec2f zero = (a - a) + (b - b);
  return zero.x + zero.y == 0.0f;
}

// Finite and within ±bound in every component (false for NaN).
inline bool Within(float v, float bound) {
  return std::abs(v) <= bound;
}
inline bool Within(const Vec2f& v, float bound) {
  return Within(v.x, bound) && Within(v.y, bound);
}
inline bool Within(const Vec3f& v, float bound) {
  return Within(v.x, bound) && Within(v.y, bound) && Within(v.z, bound);
}

inline bool IsMass(float kilograms) {
  return kilograms > 0.0f && kilograms <= kMaxMass;
}

}  // namespace orbitkit::limits
