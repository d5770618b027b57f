#pragma once
// Shared value types of the engine and the rules that turn rotations into axes and angles.
//
// Conventions: Y is up, +Z is forward, +X is right (a left-handed frame). Lengths in metres.
// Euler angles are degrees and mean: rotate about Z, then about X, then about Y (world axes),
// that is q = qY * qX * qZ. Reading Euler angles back gives each angle in [0, 360).

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace orbitkit {

using Vec2f = glm::vec2;  // two 32-bit floats x, y
using Vec3f = glm::vec3;  // three 32-bit floats x, y, z
using Quatf = glm::quat;  // unit rotation; stored x, y, z, w; constructed as Quatf(w, x, y, z)

// Colour with components in 0..1.
struct RgbaColor {
  float r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(const RgbaColor&, const RgbaColor&) = default;
};

// Axis-aligned box: centre and extents (half sizes).
struct Aabb {
  Vec3f center{0.0f};
  Vec3f extents{0.0f};

  Vec3f Min() const { return center - extents; }
  Vec3f Max() const { return center + extents; }
  // True when the point lies inside or on the boundary.
  bool Contains(const Vec3f& point) const;
  friend bool operator==(const Aabb&, const Aabb&) = default;
};

// A set of physics layers 0..31: bit n is layer n. -1 means every layer.
using LayerBits = std::int32_t;
inline constexpr LayerBits kAllLayers = -1;
constexpr bool LayerInMask(LayerBits mask, int layer) {
  return layer >= 0 && layer < 32 && ((static_cast<std::uint32_t>(mask) >> layer) & 1u) != 0;
}

// How a 3D force is applied (see physics3d/rigidbody.hpp for the velocity change of each).
enum class ForceApplyMode : std::int32_t {
  Force = 0,
  Impulse = 1,
  VelocityChange = 2,
  Acceleration = 5
};
// How a 2D force is applied.
enum class ForceApplyMode2D : std::int32_t { Force = 0, Impulse = 1 };

// Name table of an enumeration, found by argument-dependent lookup as EnumEntries(E{}).
// Scene files store enumerations by these names.
template <class E>
using EnumEntry = std::pair<E, std::string_view>;

constexpr auto EnumEntries(ForceApplyMode) {
  return std::array{EnumEntry<ForceApplyMode>{ForceApplyMode::Force, "Force"},
                    EnumEntry<ForceApplyMode>{ForceApplyMode::Impulse, "Impulse"},
                    EnumEntry<ForceApplyMode>{ForceApplyMode::VelocityChange, "VelocityChange"},
                    EnumEntry<ForceApplyMode>{ForceApplyMode::Acceleration, "Acceleration"}};
}
constexpr auto EnumEntries(ForceApplyMode2D) {
  return std::array{EnumEntry<ForceApplyMode2D>{ForceApplyMode2D::Force, "Force"},
                    EnumEntry<ForceApplyMode2D>{ForceApplyMode2D::Impulse, "Impulse"}};
}

inline constexpr Vec3f kForward{0.0f, 0.0f, 1.0f};
inline constexpr Vec3f kRight{1.0f, 0.0f, 0.0f};
inline constexpr Vec3f kUp{0.0f, 1.0f, 0.0f};
inline constexpr float kDegToRad = 0.017453292f;
inline constexpr float kRadToDeg = 57.29578f;

// Rotation from Euler angles in degrees (Z, then X, then Y).
Quatf FromEulerDegrees(const Vec3f& degrees);
// Rotation from Euler angles in radians, same order.
Quatf FromEulerRadians(const Vec3f& radians);
// Euler angles in degrees of a rotation, each in [0, 360).
Vec3f ToEulerDegrees(const Quatf& rotation);
// Rotation of `degrees` about `axis` (need not be normalised).
Quatf AngleAxis(float degrees, const Vec3f& axis);
// Rotation whose forward axis points along `forward` and whose up axis is as close to `up` as
// possible. A zero forward gives the identity.
Quatf LookRotation(const Vec3f& forward, const Vec3f& up = kUp);
// Shortest rotation turning direction `from` onto direction `to`.
Quatf FromToRotation(const Vec3f& from, const Vec3f& to);
// Spherical interpolation with t clamped to 0..1. Accepts non-unit inputs (normalises them).
Quatf Slerp(const Quatf& a, const Quatf& b, float t);
// Spherical interpolation of two directions: the angle and the length are interpolated.
Vec3f SlerpDirections(const Vec3f& a, const Vec3f& b, float t);
// Angle in degrees between two rotations.
float AngleBetween(const Quatf& a, const Quatf& b);

constexpr float Clamp01(float v) {
  return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

}  // namespace orbitkit
