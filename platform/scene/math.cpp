#include "platform/scene/math.hpp"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/mat3x3.hpp>

namespace orbitkit {

bool Aabb::Contains(const Vec3f& p) const {
  const Vec3f lo = Min();
  const Vec3f hi = Max();
  return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

Quatf FromEulerRadians(const Vec3f& r) {
  const Quatf qx = glm::angleAxis(r.x, kRight);
  const Quatf qy = glm::angleAxis(r.y, kUp);
  const Quatf qz = glm::angleAxis(r.z, kForward);
  return qy * qx * qz;
}

Quatf FromEulerDegrees(const Vec3f& d) {
  return FromEulerRadians(d * kDegToRad);
}

namespace {
float Wrap360(float degrees) {
  // Angles from the inverse trigonometric functions lie within ±180: fmod leaves those as they
  // are (it is exact), so they skip it.
  float w = std::abs(degrees) < 360.0f ? degrees : std::fmod(degrees, 360.0f);
  if (w < 0.0f) w += 360.0f;
  if (w >= 360.0f) w = 0.0f;  // rounding of a tiny negative angle
  return w;
}
}  // namespace

Vec3f ToEulerDegrees(const Quatf& q) {
  // R = Ry(b) * Rx(a) * Rz(c); GLM matrices are column-major, so R[row][col] = m[col][row].
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  const float r12 = m[2][1];
  const float sinA = std::clamp(-r12, -1.0f, 1.0f);
  float a = std::asin(sinA);
  float b = 0.0f;
  float c = 0.0f;
  if (std::abs(sinA) < 0.9999995f) {
    b = std::atan2(m[2][0], m[2][2]);  // R02, R22
    c = std::atan2(m[0][1], m[1][1]);  // R10, R11
  } else {
    // Looking straight up or down: Y and Z turn about the same axis; put it all in Y.
    b = std::atan2(-m[0][2], m[0][0]);  // -R20, R00
  }
  return {Wrap360(a * kRadToDeg), Wrap360(b * kRadToDeg), Wrap360(c * kRadToDeg)};
}

Quatf AngleAxis(float degrees, const Vec3f& axis) {
  const float len = glm::length(axis);
  if (len <= 0.0f) return Quatf{};
  return glm::angleAxis(degrees * kDegToRad, axis / len);
}

Quatf LookRotation(const Vec3f& forward, const Vec3f& up) {
  const float flen = glm::length(forward);
  if (flen <= 1e-12f) return Quatf{};
  const Vec3f z = forward / flen;
  Vec3f x = glm::cross(up, z);
  float xlen = glm::length(x);
  if (xlen <= 1e-6f) {
    // Up hint parallel to forward: turn from the current forward instead.
    return FromToRotation(kForward, z);
  }
  x /= xlen;
  const Vec3f y = glm::cross(z, x);
  glm::mat3 m;
  m[0] = x;
  m[1] = y;
  m[2] = z;
  return glm::normalize(glm::quat_cast(m));
}

Quatf FromToRotation(const Vec3f& from, const Vec3f& to) {
  const float lf = glm::length(from);
  const float lt = glm::length(to);
  if (lf <= 0.0f || lt <= 0.0f) return Quatf{};
  const Vec3f a = from / lf;
  const Vec3f b = to / lt;
  const float d = glm::dot(a, b);
  if (d >= 1.0f - 1e-6f) return Quatf{};
  if (d <= -1.0f + 1e-6f) {
    // Opposite directions: half a turn about any axis perpendicular to `a`.
    Vec3f axis = glm::cross(kRight, a);
    if (glm::length(axis) < 1e-6f) axis = glm::cross(kUp, a);
    return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
  }
  const Vec3f c = glm::cross(a, b);
  return glm::normalize(Quatf(1.0f + d, c.x, c.y, c.z));
}

Quatf Slerp(const Quatf& a, const Quatf& b, float t) {
  const auto safe = [](const Quatf& q) {
    const float len = glm::length(q);
    return len > 0.0f ? q / len : Quatf{};
  };
  return glm::slerp(safe(a), safe(b), Clamp01(t));
}

Vec3f SlerpDirections(const Vec3f& a, const Vec3f& b, float t) {
  t = Clamp01(t);
  const float la = glm::length(a);
  const float lb = glm::length(b);
  if (la <= 0.0f || lb <= 0.0f) return a + (b - a) * t;
  const Vec3f na = a / la;
  const Vec3f nb = b / lb;
  const float length = la + (lb - la) * t;
  const Quatf full = FromToRotation(na, nb);
  const Quatf part = glm::slerp(Quatf{}, full, t);
  return (part * na) * length;
}

float AngleBetween(const Quatf& a, const Quatf& b) {
  const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
  return 2.0f * std::acos(d) * kRadToDeg;
}

}  // namespace orbitkit
