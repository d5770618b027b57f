/*
 * Answers geometric questions about single spheres, boxes and capsules: bounds, nearest point,
 * containment, overlap with a sphere or box, and ray hits. The public functions mostly switch on
 * the shape's kind and reduce the work to a few primitives: a box is handled in its own rotated
 * frame, and a capsule as a segment with a radius, so the nearest point on a segment carries most
 * capsule work. No state is kept between calls. Boundaries count as inside, so touching is
 * overlapping, and a ray that starts in or on a shape does not hit it. Ray directions must have
 * unit length, and a hit record is written only when the result is true.
 */
#include "platform/physics3d/geometry.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

namespace orbitkit::geometry {
namespace {

// Also compared with squared lengths, so a segment shorter than about 0.0003 is treated as a
// point.
constexpr float kEpsilon = 1e-7f;

float Dot(const Vec3f& a, const Vec3f& b) {
  return glm::dot(a, b);
}

// Clamps in the box's frame, where its faces are axis-aligned, then rotates back. With half
// extents of 1, local (3, 0.5, -2) becomes (1, 0.5, -1); a point inside keeps its place, up to
// rounding.
Vec3f ClosestPointOnBox(const Shape& s, const Vec3f& p) {
  const Vec3f local = glm::inverse(s.rotation) * (p - s.center);
  const Vec3f clamped = glm::clamp(local, -s.halfExtents, s.halfExtents);
  return s.center + s.rotation * clamped;
}

// Solves t² + 2bt + cc = 0, which leaves out the squared length of `d` and so relies on it being
// 1. From 5 units away, aimed at the centre of a sphere of radius 1: b = -5, cc = 24, disc = 1,
// and the hit is at t = 4.
bool RaySphere(const Vec3f& c, float r, const Vec3f& o, const Vec3f& d, float maxDistance,
               RayHit& hit) {
  const Vec3f m = o - c;
  const float b = Dot(m, d);
  const float cc = Dot(m, m) - r * r;
  if (cc <= 0.0f) return false;  // starts inside
  if (b > 0.0f) return false;    // points away
  const float disc = b * b - cc;
  if (disc < 0.0f) return false;
  const float t = -b - std::sqrt(disc);
  if (t > maxDistance) return false;
  // Only rounding could make t negative here, since the start is outside and the ray does not
  // point away.
  hit.distance = std::max(t, 0.0f);
  hit.point = o + d * hit.distance;
  hit.normal = glm::normalize(hit.point - c);
  return true;
}

// Slab test: the ray is inside the box between its last entry into a pair of faces (tNear) and its
// first exit from one (tFar). The axis of that last entry gives the normal.
bool RayBox(const Shape& s, const Vec3f& o, const Vec3f& d, float maxDistance, RayHit& hit) {
  const Quatf inv = glm::inverse(s.rotation);
  const Vec3f lo = inv * (o - s.center);
  const Vec3f ld = inv * d;
  const Vec3f& h = s.halfExtents;
  if (std::abs(lo.x) <= h.x && std::abs(lo.y) <= h.y && std::abs(lo.z) <= h.z) return false;
  float tNear = -std::numeric_limits<float>::infinity();
  float tFar = std::numeric_limits<float>::infinity();
  int axis = -1;
  float sign = 0.0f;
  for (int i = 0; i < 3; ++i) {
    // Parallel to this pair of faces: the ray stays between them for its whole length or misses,
    // and dividing by ld[i] would be unsafe.
    if (std::abs(ld[i]) < kEpsilon) {
      if (lo[i] < -h[i] || lo[i] > h[i]) return false;
      continue;
    }
    float t1 = (-h[i] - lo[i]) / ld[i];
    float t2 = (h[i] - lo[i]) / ld[i];
    float entrySign = -1.0f;  // entering through the face at -h
    // A ray going toward negative meets the +h face first. With h = 1, lo = 3 and ld = -1, t1 = 4
    // and t2 = 2 are swapped, and the normal points to +.
    if (t1 > t2) {
      std::swap(t1, t2);
      entrySign = 1.0f;
    }
    if (t1 > tNear) {
      tNear = t1;
      axis = i;
      sign = entrySign;
    }
    tFar = std::min(tFar, t2);
  }
  // A negative tNear means the box lies behind the start, because starts inside were refused
  // above.
  if (axis < 0 || tNear > tFar || tNear < 0.0f || tNear > maxDistance) return false;
  const float tmin = tNear;
  Vec3f n(0.0f);
  n[axis] = sign;
  hit.distance = tmin;
  hit.point = o + d * tmin;
  hit.normal = s.rotation * n;
  return true;
}

}  // namespace

Vec3f ClosestPointOnSegment(const Vec3f& a, const Vec3f& b, const Vec3f& p) {
  const Vec3f ab = b - a;
  const float len2 = Dot(ab, ab);
  if (len2 <= kEpsilon) return a;
  const float t = std::clamp(Dot(p - a, ab) / len2, 0.0f, 1.0f);
  return a + ab * t;
}

// Returns the squared distance, and in `s` and `t` the fractions along the first and second
// segment where the nearest points lie.
float SegmentSegmentDistanceSq(const Vec3f& p1, const Vec3f& q1, const Vec3f& p2, const Vec3f& q2,
                               float& s, float& t) {
  const Vec3f d1 = q1 - p1;
  const Vec3f d2 = q2 - p2;
  const Vec3f r = p1 - p2;
  const float a = Dot(d1, d1);
  const float e = Dot(d2, d2);
  const float f = Dot(d2, r);
  if (a <= kEpsilon && e <= kEpsilon) {
    s = t = 0.0f;
    return Dot(r, r);
  }
  if (a <= kEpsilon) {
    s = 0.0f;
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    const float c = Dot(d1, r);
    if (e <= kEpsilon) {
      t = 0.0f;
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      const float b = Dot(d1, d2);
      const float denom = a * e - b * b;
      // Parallel segments have no single answer, so s starts at 0 and the steps below correct it.
      // For x from 0 to 1 against x from 2 to 3, t comes out as -2, is held at 0, and s becomes 1.
      s = denom > kEpsilon ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / e;
      // Once t is held at an end, the earlier s is no longer the best, so it is solved again for
      // that end point.
      if (t < 0.0f) {
        t = 0.0f;
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1.0f) {
        t = 1.0f;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  const Vec3f c1 = p1 + d1 * s;
  const Vec3f c2 = p2 + d2 * t;
  return Dot(c1 - c2, c1 - c2);
}

Aabb Bounds(const Shape& s) {
  switch (s.kind) {
    case ShapeKind::Sphere:
      return Aabb{s.center, Vec3f(s.radius)};
    case ShapeKind::Box: {
      const glm::mat3 m = glm::mat3_cast(s.rotation);
      Vec3f e(0.0f);
      // Each world axis sums what the three box axes contribute to it; glm matrices are indexed
      // column first. Half extents (2, 1, 1) turned 90 degrees about z give (1, 2, 1).
      for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
          e[row] += std::abs(m[col][row]) * s.halfExtents[col];
      return Aabb{s.center, e};
    }
    case ShapeKind::Capsule: {
      const Vec3f half = glm::abs(s.axis) * s.halfHeight;
      return Aabb{s.center, half + Vec3f(s.radius)};
    }
  }
  return {};
}

Vec3f ClosestPoint(const Shape& s, const Vec3f& p) {
  switch (s.kind) {
    case ShapeKind::Sphere: {
      const Vec3f d = p - s.center;
      const float len = glm::length(d);
      // Also keeps the division below away from a zero length at the centre.
      if (len <= s.radius) return p;
      return s.center + d * (s.radius / len);
    }
    case ShapeKind::Box:
      return ClosestPointOnBox(s, p);
    case ShapeKind::Capsule: {
      const Vec3f c = ClosestPointOnSegment(s.SegmentA(), s.SegmentB(), p);
      const Vec3f d = p - c;
      const float len = glm::length(d);
      if (len <= s.radius) return p;
      return c + d * (s.radius / len);
    }
  }
  return p;
}

bool Contains(const Shape& s, const Vec3f& p) {
  switch (s.kind) {
    case ShapeKind::Sphere: {
      const Vec3f d = p - s.center;
      return Dot(d, d) <= s.radius * s.radius;
    }
    case ShapeKind::Box: {
      const Vec3f local = glm::inverse(s.rotation) * (p - s.center);
      return std::abs(local.x) <= s.halfExtents.x && std::abs(local.y) <= s.halfExtents.y &&
             std::abs(local.z) <= s.halfExtents.z;
    }
    case ShapeKind::Capsule: {
      const Vec3f d = p - ClosestPointOnSegment(s.SegmentA(), s.SegmentB(), p);
      return Dot(d, d) <= s.radius * s.radius;
    }
  }
  return false;
}

bool OverlapsSphere(const Shape& s, const Vec3f& center, float radius) {
  switch (s.kind) {
    case ShapeKind::Sphere: {
      const Vec3f d = center - s.center;
      const float r = s.radius + radius;
      return Dot(d, d) <= r * r;
    }
    case ShapeKind::Box: {
      const Vec3f d = center - ClosestPointOnBox(s, center);
      return Dot(d, d) <= radius * radius;
    }
    case ShapeKind::Capsule: {
      const Vec3f d = center - ClosestPointOnSegment(s.SegmentA(), s.SegmentB(), center);
      const float r = s.radius + radius;
      return Dot(d, d) <= r * r;
    }
  }
  return false;
}

bool OverlapsBox(const Shape& s, const Vec3f& center, const Vec3f& halfExtents,
                 const Quatf& rotation) {
  if (s.kind == ShapeKind::Sphere) {
    Shape box;
    box.kind = ShapeKind::Box;
    box.center = center;
    box.rotation = rotation;
    box.halfExtents = halfExtents;
    // A sphere overlaps the box when the box's nearest point to its centre is within the radius.
    const Vec3f d = s.center - ClosestPointOnBox(box, s.center);
    return Dot(d, d) <= s.radius * s.radius;
  }
  if (s.kind != ShapeKind::Box) return false;
  // Separating axes of two oriented boxes: 3 + 3 face normals and 9 edge cross products.
  const glm::mat3 a = glm::mat3_cast(s.rotation);
  const glm::mat3 b = glm::mat3_cast(rotation);
  const Vec3f& ea = s.halfExtents;
  const Vec3f& eb = halfExtents;
  glm::mat3 r;
  glm::mat3 absR;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      r[i][j] = Dot(a[i], b[j]);
      // For nearly parallel edges the cross product is almost zero, and rounding could then report
      // a false gap. The small margin leans toward overlap instead.
      absR[i][j] = std::abs(r[i][j]) + 1e-6f;
    }
  const Vec3f tw = center - s.center;
  // The centre offset in the first box's frame; r[i][j] likewise holds the second box's axis j
  // along the first's axis i.
  const Vec3f t(Dot(tw, a[0]), Dot(tw, a[1]), Dot(tw, a[2]));
  for (int i = 0; i < 3; ++i) {
    const float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
    if (std::abs(t[i]) > ea[i] + rb) return false;
  }
  for (int j = 0; j < 3; ++j) {
    const float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
    const float tj = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
    if (std::abs(tj) > ra + eb[j]) return false;
  }
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3;
    const int i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3;
      const int j2 = (j + 2) % 3;
      // The cross product axis is not normalised: the reaches and the centre distance carry the
      // same factor, so the comparison holds.
      const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
      const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
      const float d = std::abs(t[i2] * r[i1][j] - t[i1] * r[i2][j]);
      if (d > ra + rb) return false;
    }
  }
  return true;
}

bool RaycastCapsule(const Vec3f& a, const Vec3f& b, float radius, const Vec3f& o, const Vec3f& d,
                    float maxDistance, RayHit& hit) {
  {
    const Vec3f m = o - ClosestPointOnSegment(a, b, o);
    if (Dot(m, m) <= radius * radius) return false;
  }
  float best = std::numeric_limits<float>::infinity();
  // The cylinder part: solve |(o + t d - a) x axis|^2 = r^2 for points whose projection lies
  // within the segment.
  const Vec3f ab = b - a;
  const float len2 = Dot(ab, ab);
  if (len2 > kEpsilon) {
    const Vec3f axis = ab / std::sqrt(len2);
    const Vec3f ao = o - a;
    const Vec3f dPerp = d - axis * Dot(d, axis);
    const Vec3f oPerp = ao - axis * Dot(ao, axis);
    const float qa = Dot(dPerp, dPerp);
    const float qb = 2.0f * Dot(dPerp, oPerp);
    const float qc = Dot(oPerp, oPerp) - radius * radius;
    // A ray along the axis can enter only through the end caps, which are tested below.
    if (qa > kEpsilon) {
      const float disc = qb * qb - 4.0f * qa * qc;
      if (disc >= 0.0f) {
        // The smaller root is where the ray enters the endless cylinder; it counts only if it
        // falls between the segment's ends.
        const float t = (-qb - std::sqrt(disc)) / (2.0f * qa);
        if (t >= 0.0f) {
          const float along = Dot(ao + d * t, axis);
          if (along >= 0.0f && along * along <= len2) best = t;
        }
      }
    }
  }
  // A sphere's surface inside the capsule may be hit too, but the ray has entered the capsule
  // before that, so the smallest distance is the right one.
  for (const Vec3f& c : {a, b}) {
    RayHit h;
    if (RaySphere(c, radius, o, d, maxDistance, h)) best = std::min(best, h.distance);
  }
  if (!(best <= maxDistance)) return false;
  hit.distance = best;
  hit.point = o + d * best;
  const Vec3f n = hit.point - ClosestPointOnSegment(a, b, hit.point);
  const float nl = glm::length(n);
  // With a tiny radius the hit point can lie practically on the segment, leaving no direction to
  // normalise.
  hit.normal = nl > kEpsilon ? n / nl : -d;
  return true;
}

bool Raycast(const Shape& s, const Vec3f& origin, const Vec3f& direction, float maxDistance,
             RayHit& hit) {
  switch (s.kind) {
    case ShapeKind::Sphere:
      return RaySphere(s.center, s.radius, origin, direction, maxDistance, hit);
    case ShapeKind::Box:
      return RayBox(s, origin, direction, maxDistance, hit);
    case ShapeKind::Capsule:
      return RaycastCapsule(s.SegmentA(), s.SegmentB(), s.radius, origin, direction, maxDistance,
                            hit);
  }
  return false;
}

}  // namespace orbitkit::geometry
