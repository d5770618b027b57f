/*
 * Finds what is worth showing in a scene and places a camera that fits it. FramedBounds gathers
 * the subject's box first and keeps static colliders aside, because clipping them needs the
 * finished subject. FrameBounds then turns a box into a view, and DefaultView chains the two, with
 * a fixed camera when nothing was found.
 */
#include "player/framing.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/physics2d/collider2d.hpp"
#include "platform/physics3d/collider.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/scene/scene.hpp"

namespace orbitkit::player {

namespace {

constexpr float kTiltDegrees = 20.0f;

// While `empty` is true, min and max mean nothing, and the first Add replaces them, so the origin
// isn't drawn into the box.
struct Box {
  Vec3f min{0.0f}, max{0.0f};
  bool empty = true;

  void Add(const Vec3f& lo, const Vec3f& hi) {
    // Negated so that NaN fails as well. FramedBounds relies on this to drop statics that its
    // clipping turned inside out.
    if (!(lo.x <= hi.x && lo.y <= hi.y && lo.z <= hi.z)) return;  // empty, or not finite
    // One infinite term makes the sum infinite or NaN, so a single test covers all six.
    if (!std::isfinite(lo.x + lo.y + lo.z + hi.x + hi.y + hi.z)) return;
    min = empty ? lo : glm::min(min, lo);
    max = empty ? hi : glm::max(max, hi);
    empty = false;
  }
  void Add(const Aabb& b) { Add(b.Min(), b.Max()); }
  Aabb ToAabb() const { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
};

}  // namespace

bool FramedBounds(const Scene& scene, Aabb& bounds) {
  Box subject;
  std::vector<Aabb> statics;
  scene.ForEachObject([&](GameObject& o) {
    if (!o.ActiveInHierarchy()) return;
    for (std::size_t i = 0; i < o.ComponentCount(); ++i) {
      const Component& c = o.ComponentAt(i);
      if (!c.Enabled()) continue;
      if (const auto* mesh = dynamic_cast<const MeshRenderer*>(&c)) {
        subject.Add(mesh->Bounds());
      } else if (const auto* line = dynamic_cast<const LineRenderer*>(&c)) {
        for (const Vec3f& p : line->Positions())
          subject.Add(p, p);
      } else if (const auto* collider = dynamic_cast<const Collider*>(&c)) {
        const Aabb b = geometry::Bounds(collider->WorldShape());
        collider->AttachedRigidbody() ? subject.Add(b) : statics.push_back(b);
      } else if (const auto* collider2d = dynamic_cast<const Collider2D*>(&c)) {
        const Aabb b = collider2d->Bounds();
        collider2d->AttachedRigidbody() ? subject.Add(b) : statics.push_back(b);
      }
    }
  });
  Box framed = subject;
  if (subject.empty) {
    for (const Aabb& b : statics)
      framed.Add(b);
  } else {
    const Vec3f size = subject.max - subject.min;
    // A subject 8 units across at most gets a margin of 2; one of 2 units gets the minimum of 1.
    const float margin = std::max(1.0f, 0.25f * std::max({size.x, size.y, size.z}));
    for (const Aabb& b : statics) {
      // Clipped across (x and z) to the subject's reach; kept whole along y.
      Vec3f lo = b.Min(), hi = b.Max();
      // With a subject from -4 to 4 and a margin of 2, a floor from -50 to 50 counts as -6 to 6. A
      // static wholly out of reach ends with lo above hi.
      lo.x = std::max(lo.x, subject.min.x - margin);
      hi.x = std::min(hi.x, subject.max.x + margin);
      lo.z = std::max(lo.z, subject.min.z - margin);
      hi.z = std::min(hi.z, subject.max.z + margin);
      framed.Add(lo, hi);
    }
  }
  if (framed.empty) return false;
  bounds = framed.ToAabb();
  return true;
}

CameraView FrameBounds(const Aabb& bounds, Vec2f screenSize) {
  CameraView v;
  v.screenSize = screenSize;
  const float aspect = screenSize.y > 0.0f ? screenSize.x / screenSize.y : 1.0f;
  const float tanHalfV = std::tan(v.fieldOfView * 0.5f * kDegToRad);
  const float tanHalfH = tanHalfV * aspect;
  // At least half a unit each way, so a single point doesn't put the camera at distance 0.
  const Vec3f e = glm::max(bounds.extents, Vec3f(0.5f));
  // Tested on the raw extents, since the raised ones would give a small 2D scene depth.
  const bool flat = bounds.extents.z <= 0.05f * std::max(bounds.extents.x, bounds.extents.y);
  v.rotation = flat ? Quatf() : FromEulerDegrees({kTiltDegrees, 0.0f, 0.0f});
  // Back from the centre until every corner of the box is inside the view, with a margin.
  const Quatf toCamera = glm::inverse(v.rotation);
  float distance = 0.0f;
  for (float sx : {-1.0f, 1.0f})
    for (float sy : {-1.0f, 1.0f})
      for (float sz : {-1.0f, 1.0f}) {
        const Vec3f c = toCamera * (Vec3f(sx, sy, sz) * e);
        // A corner is distance + c.z ahead of the camera and fits when |c.x| <= (distance + c.z) *
        // tanHalfH; this solves for distance. With c = (3, 0, -1) and tanHalfH = 0.5 that is 6 + 1
        // = 7.
        distance =
            std::max({distance, std::abs(c.x) / tanHalfH - c.z, std::abs(c.y) / tanHalfV - c.z});
      }
  distance *= 1.08f;
  v.position = bounds.center - v.Forward() * distance;
  v.nearClipPlane = std::max(0.05f, distance * 0.01f);
  v.farClipPlane = std::max(1000.0f, distance * 4.0f);
  return v;
}

CameraView DefaultView(const Scene& scene, Vec2f screenSize) {
  Aabb bounds;
  if (FramedBounds(scene, bounds)) return FrameBounds(bounds, screenSize);
  CameraView v;
  v.screenSize = screenSize;
  v.position = {0.0f, 1.0f, -10.0f};
  return v;
}

}  // namespace orbitkit::player
