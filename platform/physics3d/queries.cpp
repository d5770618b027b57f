// Queries: Bullet's broadphase tree finds the candidates by bounds, then each collider gets an
// exact test (analytic where easy, GJK for the capsule-box and capsule-capsule cases).
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include <BulletCollision/NarrowPhaseCollision/btGjkConvexCast.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

#include "platform/physics3d/world_internal.hpp"

namespace orbitkit {
namespace detail3d {
namespace {

// "Infinite" casts stop here (metres).
constexpr float kMaxQueryDistance = 1e6f;

// Returns -1 as a refusal, which the callers test with length < 0, while 0 remains a legal cast.
// An infinite distance becomes 1e6, so that origin + dir * length stays finite; infinity times a
// zero component of dir would give NaN.
float CastLength(float maxDistance) {
  if (!(maxDistance >= 0.0f)) return -1.0f;  // negative or NaN: nothing
  return std::min(maxDistance, kMaxQueryDistance);
}

// Leaves out untouched on failure, so each caller either gives up or sets its own fallback normal.
// The length test is negated so that NaN fails it too, and isfinite turns away lengths that
// overflowed.
bool Normalise(const Vec3f& v, Vec3f& out) {
  const float len = glm::length(v);
  if (!(len > 1e-12f) || !std::isfinite(len)) return false;
  out = v / len;
  return true;
}

// Hits at equal distance, such as several at 0 for shapes that overlap the start, come in no fixed
// order, since std::sort is not stable.
void SortByDistance(std::vector<RayHit3D>& hits) {
  std::sort(hits.begin(), hits.end(),
            [](const RayHit3D& a, const RayHit3D& b) { return a.distance < b.distance; });
}

// Writes hits into a vector or a span.
struct VectorSink {
  std::vector<Ref<Collider>>& out;
  // Add reports whether there was room, and a vector has it every time, so the search runs to its
  // end.
  bool Add(const Ref<Collider>& c) {
    out.push_back(c);
    return true;
  }
};
struct SpanSink {
  std::span<Ref<Collider>> out;
  std::size_t count = 0;
  // The refusal comes one hit after the span fills: with room for 2, the third Add returns false
  // and count stays 2. An empty span refuses the first hit.
  bool Add(const Ref<Collider>& c) {
    if (count >= out.size()) return false;
    out[count++] = c;
    return true;
  }
};

// Expects the hits sorted, so that a short span gets the nearest ones: 5 hits and room for 3 write
// the first 3 and return 3.
int CopyHits(const std::vector<RayHit3D>& hits, std::span<RayHit3D> out) {
  const std::size_t n = std::min(hits.size(), out.size());
  std::copy_n(hits.begin(), n, out.begin());
  return static_cast<int>(n);
}

// Four floats the compiler keeps in one vector register (GCC and Clang vector extensions).
using Lanes = float __attribute__((vector_size(16)));
// Copies x, y, z and Bullet's fourth component together, 16 bytes in all, which relies on btScalar
// being float. The fourth lane carries no coordinate and must be left out of sums.
Lanes LanesOf(const btVector3& v) {
  Lanes l;
  std::memcpy(&l, &v[0], sizeof l);
  return l;
}

}  // namespace

// A solid collider needs only its layer in the mask. A trigger must also be let through by q, read
// together with the world's own setting.
bool World::Accepts(const ColliderNode& n, LayerBits mask, QueryTriggerInteraction q) const {
  if (!LayerInMask(mask, n.Layer())) return false;
  return !n.trigger || ReportsTriggers(q, settings.QueriesHitTriggers());
}

// Turns one broadphase object into the colliders it stands for. The tree tested only the bounds of
// the whole object, so for a compound f also gets colliders far from the query and has to make its
// own exact test. Objects with any other user index are passed over.
template <class F>
void World::ForEachCollider(const btCollisionObject& o, F&& f) {
  // A body's solid colliders are its compound's children; its triggers have their own objects.
  // A body with its only collider's shape names that collider itself (no look at the body).
  if (o.getUserIndex() == kBodyObject) {
    // The third user index is a position in nodesById, where 0 is a valid entry; a negative value
    // means that there is no such shortcut and the body's list has to be walked.
    if (const int solo = o.getUserIndex3(); solo >= 0)
      return f(*nodesById[static_cast<std::size_t>(solo)]);
    const auto& b = *static_cast<const BodyNode*>(o.getUserPointer());
    for (ColliderNode* n : b.colliders)
      if (!n->trigger) f(*n);
  } else if (o.getUserIndex() == kColliderObject) {
    f(*static_cast<ColliderNode*>(o.getUserPointer()));
  }
}

// Calls f for the objects whose leaf bounds meet the box, in both trees of Bullet's broadphase.
// The traversal stack belongs to the world and is reused between queries, so f must not start
// another tree query: that would overwrite the nodes still waiting.
template <class F>
void World::ForEachInBox(const Vec3f& min, const Vec3f& max, F&& f) {
  struct Leaves final : btDbvt::ICollide {
    F* f;
    void Process(const btDbvtNode* leaf) override {
      const auto* proxy = static_cast<const btBroadphaseProxy*>(leaf->data);
      (*f)(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
  } leaves;
  leaves.f = &f;
  const btDbvtVolume volume = btDbvtVolume::FromMM(ToBt(min), ToBt(max));
  for (btDbvt& set : broadphase->m_sets)
    set.collideTVNoStackAlloc(set.m_root, volume, stack, leaves);
}

// Does the work of ForEachInBox with a distance test in place of box against box, so objects near
// the corners of the sphere's bounding box are dropped early. It shares the same stack, with the
// same ban on nested queries. The radius must not be negative, because squaring it would hide the
// sign.
template <class F>
void World::ForEachInSphere(const Vec3f& center, float radius, F&& f) {
  const Lanes c = {center.x, center.y, center.z, 0.0f};
  const float r2 = radius * radius;
  // Squared distance from the centre to the box, against the radius (NaN meets nothing). Per
  // axis at most one of the two gaps is positive, so the larger one clamped at 0 is the
  // distance outside the box along it: no branch, the three axes at once.
  const auto meets = [&](const btDbvtVolume& v) {
    const Lanes below = LanesOf(v.Mins()) - c;
    const Lanes above = c - LanesOf(v.Maxs());
    // For a box from 2 to 5 on one axis, a centre at 1 gives gaps of 1 and -4, so 1 is kept. A
    // centre at 3 gives -1 and -2, and the clamp below makes that 0: inside the box on this axis.
    Lanes gap = below > above ? below : above;
    gap = gap > 0.0f ? gap : 0.0f;
    const Lanes d = gap * gap;
    // Only three lanes are summed, as the fourth comes from Bullet's padding. The comparison
    // includes equality, so a box that just touches the sphere is visited.
    return d[0] + d[1] + d[2] <= r2;
  };
  const auto visit = [&](const btDbvtNode& leaf) {
    const auto* proxy = static_cast<const btBroadphaseProxy*>(leaf.data);
    f(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
  };
  // Depth first, the second child before the first (the order the results come in), going down
  // into one child that meets and keeping the other for later.
  for (btDbvt& set : broadphase->m_sets) {
    // The loop below tests children before going down to them, so the root needs its own test
    // here. A null root is an empty tree.
    if (set.m_root == nullptr || !meets(set.m_root->volume)) continue;
    stack.resize(0);
    const btDbvtNode* n = set.m_root;
    // Any node held in n or on the stack has already passed the meets test, so a leaf reached here
    // is visited without testing it again.
    while (n != nullptr) {
      if (n->isleaf()) {
        visit(*n);
        n = nullptr;
      } else {
        const btDbvtNode* first = meets(n->childs[0]->volume) ? n->childs[0] : nullptr;
        const btDbvtNode* second = meets(n->childs[1]->volume) ? n->childs[1] : nullptr;
        // A leaf whose turn it is now is taken at once.
        if (second != nullptr && second->isleaf()) {
          visit(*second);
          second = nullptr;
        }
        // The first child may be visited now only if the second is finished. While the second
        // still has a subtree to walk, the first waits on the stack even if it is a leaf, or the
        // order of results would change.
        if (first != nullptr && second == nullptr && first->isleaf()) {
          visit(*first);
          first = nullptr;
        }
        // Pushed only when both children remain; a lone survivor becomes n directly. With two
        // leaves that both meet, the second and then the first are visited above, n becomes null
        // and the next node comes from the stack.
        if (first != nullptr && second != nullptr) stack.push_back(first);
        n = second != nullptr ? second : first;
      }
      if (n == nullptr && stack.size() > 0) {
        n = stack[stack.size() - 1];
        stack.pop_back();
      }
    }
  }
}

// Fills in by hand the fields that Bullet's ray walk reads from its callback: the inverse
// direction, the signs and the length. Objects arrive in tree order, not by distance, and are
// chosen by bounds alone.
template <class F>
void World::ForEachOnRay(const Vec3f& from, const Vec3f& to, F&& f) {
  struct Proxies final : btBroadphaseRayCallback {
    F* f;
    bool process(const btBroadphaseProxy* proxy) override {
      (*f)(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
      return true;
    }
  } proxies;
  proxies.f = &f;
  const btVector3 a = ToBt(from);
  const btVector3 b = ToBt(to);
  btVector3 dir = b - a;
  // A ray of length 0 keeps a zero direction instead of dividing by its length.
  if (dir.length2() > 0) dir.normalize();
  for (int i = 0; i < 3; ++i) {
    // A zero component gets a large finite number instead of infinity, because infinity times a
    // zero offset in the box test would be NaN. The sign then tells which side of a box the ray
    // enters first.
    proxies.m_rayDirectionInverse[i] = dir[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / dir[i];
    proxies.m_signs[i] = proxies.m_rayDirectionInverse[i] < 0.0f;
  }
  // As dir has unit length, this is the length of the ray: from the origin to (0, 0, 5) it is 5.
  proxies.m_lambda_max = dir.dot(b - a);
  broadphase->rayTest(a, b, proxies);
}

// Separated shapes also give a result, with a positive distance, so the sign has to be checked as
// well; 0 counts as touching. The simplex and penetration solvers are the world's shared scratch
// objects, so two calls must not run at once.
bool World::GjkOverlap(const btConvexShape& a, const btTransform& ta, const btConvexShape& b,
                       const btTransform& tb) {
  btGjkPairDetector gjk(&a, &b, &simplex, &epa);
  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA = ta;
  input.m_transformB = tb;
  btPointCollector result;
  gjk.getClosestPoints(input, result, nullptr);
  return result.m_hasResult && result.m_distance <= 0.0f;
}

}  // namespace detail3d

// ---------------------------------------------------------------------------------------------

namespace {

template <class Sink>
void OverlapSphereInto(detail3d::World& w, const Vec3f& center, float radius, LayerBits mask,
                       QueryTriggerInteraction q, Sink& sink) {
  // Bounds and placed shapes are read below, so pending changes have to be brought in first.
  w.Sync();
  const float r = std::max(radius, 0.0f);
  // The tree walk has no early exit. Once the sink refuses a hit, this flag makes the remaining
  // candidates cost almost nothing.
  bool full = false;
  w.ForEachInSphere(center, r, [&](const btCollisionObject& o) {
    w.ForEachCollider(o, [&](detail3d::ColliderNode& n) {
      if (full || !w.Accepts(n, mask, q)) return;
      bool hit;
      if (n.placed.kind == geometry::ShapeKind::Sphere) {  // the common case, inline
        const Vec3f d = center - n.placed.center;
        const float reach = n.placed.radius + r;
        // Squared lengths avoid a root, and equality counts: radii of 1 and 0.5 with centres 1.5
        // apart give 2.25 <= 2.25, a hit.
        hit = glm::dot(d, d) <= reach * reach;
      } else {
        hit = geometry::OverlapsSphere(n.placed, center, r);
      }
      if (hit) full = !sink.Add(n.ref);
    });
  });
}

template <class Sink>
void OverlapBoxInto(detail3d::World& w, const Vec3f& center, const Vec3f& halfExtents,
                    const Quatf& rotation, LayerBits mask, QueryTriggerInteraction q, Sink& sink) {
  w.Sync();
  geometry::Shape box;
  box.kind = geometry::ShapeKind::Box;
  box.center = center;
  // The conjugate taken below is the inverse rotation only for a unit quaternion.
  box.rotation = glm::normalize(rotation);
  box.halfExtents = glm::max(halfExtents, Vec3f(0.0f));
  // The tree works with axis-aligned boxes, so a turned query box is widened to its bounds.
  // Candidates may therefore miss the real box, which the tests below settle.
  const Aabb bounds = geometry::Bounds(box);
  const Quatf toBox = glm::conjugate(box.rotation);
  bool full = false;
  bool boxShapeReady = false;
  w.ForEachInBox(bounds.Min(), bounds.Max(), [&](const btCollisionObject& o) {
    w.ForEachCollider(o, [&](detail3d::ColliderNode& n) {
      if (full || !w.Accepts(n, mask, q)) return;
      const geometry::Shape& s = n.placed;
      bool hit;
      if (s.kind == geometry::ShapeKind::Sphere) {
        // The common case, in the box's frame: the centre's distance outside the box.
        const Vec3f local = toBox * (s.center - box.center);
        // With half extents of 1 and a local centre at (3, 0, 0), the clamp gives (1, 0, 0) and
        // leaves (2, 0, 0), so a sphere of radius 2 just touches. A centre inside the box leaves
        // zero and hits at any radius.
        const Vec3f out = local - glm::clamp(local, -box.halfExtents, box.halfExtents);
        hit = glm::dot(out, out) <= s.radius * s.radius;
      } else if (s.kind == geometry::ShapeKind::Capsule) {
        // Built for the first capsule met and kept for the others, so a query that meets no
        // capsule does not pay for it.
        if (!boxShapeReady) {
          w.queryBox.emplace(detail3d::ToBt(box.halfExtents));
          boxShapeReady = true;
        }
        // A centre of one shape inside the other already proves the overlap, so GJK runs only when
        // both cheap tests fail.
        hit = geometry::Contains(s, box.center) || geometry::Contains(box, s.center) ||
              w.GjkOverlap(*w.queryBox, detail3d::ToBt(box.center, box.rotation), *n.shape,
                           detail3d::World::FrameOf(n));
      } else {
        hit = geometry::OverlapsBox(s, box.center, box.halfExtents, box.rotation);
      }
      if (hit) full = !sink.Add(n.ref);
    });
  });
}

// Every hit of the ray into w.hits, sorted.
void RaycastAllInto(detail3d::World& w, const Vec3f& origin, const Vec3f& direction,
                    float maxDistance, LayerBits mask, QueryTriggerInteraction q) {
  w.Sync();
  // Cleared before the arguments are checked, so that a refused cast leaves an empty list and not
  // the hits of the previous query.
  w.hits.clear();
  Vec3f dir;
  const float length = detail3d::CastLength(maxDistance);
  if (length < 0.0f || !detail3d::Normalise(direction, dir)) return;
  w.ForEachOnRay(origin, origin + dir * length, [&](const btCollisionObject& o) {
    w.ForEachCollider(o, [&](detail3d::ColliderNode& n) {
      if (!w.Accepts(n, mask, q)) return;
      const geometry::Shape s = n.placed;
      geometry::RayHit h;
      // A ray that starts inside a shape reports it at distance 0, at the origin, with a normal
      // facing back along the ray.
      if (geometry::Contains(s, origin))
        w.hits.push_back(RayHit3D{origin, -dir, 0.0f, n.ref});
      else if (geometry::Raycast(s, origin, dir, length, h))
        w.hits.push_back(RayHit3D{h.point, h.normal, h.distance, n.ref});
    });
  });
  detail3d::SortByDistance(w.hits);
}

// Sweeps a capsule and leaves the sorted hits in w.hits. Spheres are solved as a ray test, while
// capsules and boxes go to Bullet's convex cast after a check for overlap at the start. Overlap at
// the start has one form for all kinds: distance 0, point p1 and normal -dir.
void CapsuleCastInto(detail3d::World& w, const Vec3f& p1, const Vec3f& p2, float radius,
                     const Vec3f& direction, float maxDistance, LayerBits mask,
                     QueryTriggerInteraction q) {
  w.Sync();
  w.hits.clear();
  Vec3f dir;
  const float length = detail3d::CastLength(maxDistance);
  if (length < 0.0f || !detail3d::Normalise(direction, dir)) return;
  const float r = std::max(radius, 0.0f);
  const Vec3f travel = dir * length;
  const Vec3f lo = glm::min(p1, p2) - Vec3f(r);
  const Vec3f hi = glm::max(p1, p2) + Vec3f(r);
  // The query capsule for the GJK cases: Bullet's capsule is along its local y.
  const Vec3f mid = 0.5f * (p1 + p2);
  const Vec3f span = p2 - p1;
  const float spanLength = glm::length(span);
  const Quatf turn = spanLength > 1e-6f ? FromToRotation(kUp, span / spanLength) : Quatf();
  bool capsuleReady = false;
  const btTransform from = detail3d::ToBt(mid, turn);
  const btTransform to = detail3d::ToBt(mid + travel, turn);
  // Joins the bounds of the start and end positions. A capsule from y 0 to 2 with radius 0.5 that
  // travels 10 along x searches x from -0.5 to 10.5. A diagonal cast covers much empty space,
  // which costs extra candidates but no wrong hits.
  w.ForEachInBox(
      glm::min(lo, lo + travel), glm::max(hi, hi + travel), [&](const btCollisionObject& o) {
        w.ForEachCollider(o, [&](detail3d::ColliderNode& n) {
          if (!w.Accepts(n, mask, q)) return;
          const geometry::Shape s = n.placed;
          const Ref<Collider>& collider = n.ref;
          float sc = 0.0f;
          float tc = 0.0f;
          if (s.kind == geometry::ShapeKind::Sphere) {
            const Vec3f c = geometry::ClosestPointOnSegment(p1, p2, s.center);
            const float reach = r + s.radius;
            if (glm::dot(c - s.center, c - s.center) <= reach * reach) {
              w.hits.push_back(RayHit3D{p1, -dir, 0.0f, collider});
              return;
            }
            // The sphere's centre seen from the capsule: a ray against the grown capsule.
            geometry::RayHit h;
            // With radii of 0.5 and 1 the capsule is grown to 1.5, so a sphere centre 10 ahead of
            // a single-point capsule is met at 8.5, the distance travelled when the surfaces
            // touch.
            if (!geometry::RaycastCapsule(p1, p2, reach, s.center, -dir, length, h)) return;
            // Moves the segment to where it is at impact and takes its point nearest the sphere.
            // The normal runs from the sphere towards that point, and the reported point lies on
            // the sphere's surface.
            const Vec3f onSegment = geometry::ClosestPointOnSegment(
                p1 + dir * h.distance, p2 + dir * h.distance, s.center);
            Vec3f normal;
            // There is no direction when the sphere's centre lies on the segment itself, which can
            // happen when both radii are 0.
            if (!detail3d::Normalise(onSegment - s.center, normal)) normal = -dir;
            w.hits.push_back(RayHit3D{s.center + normal * s.radius, normal, h.distance, collider});
            return;
          }
          if (s.kind == geometry::ShapeKind::Capsule) {
            const float reach = r + s.radius;
            // Two capsules overlap when their axis segments are no farther apart than the sum of
            // the radii. Capsules still apart go on to the convex cast below.
            if (geometry::SegmentSegmentDistanceSq(p1, p2, s.SegmentA(), s.SegmentB(), sc, tc) <=
                reach * reach) {
              w.hits.push_back(RayHit3D{p1, -dir, 0.0f, collider});
              return;
            }
          }
          if (!capsuleReady) {
            // Bullet's capsule height is the distance between the centres of the end caps, without
            // the radii, so the segment length fits as it is.
            w.queryCapsule.emplace(r, spanLength);
            capsuleReady = true;
          }
          const btTransform frame = detail3d::World::FrameOf(n);
          // The box without Bullet's collision margin: with it, its edges are rounded off and a
          // capsule meeting one hits late, with its point inside the box.
          std::optional<btBoxShape> sharp;
          const btConvexShape* target = n.shape.get();
          if (s.kind == geometry::ShapeKind::Box) {
            sharp.emplace(detail3d::ToBt(s.halfExtents));
            sharp->setMargin(0.0f);
            // The cast below keeps using this pointer, which is why sharp is declared outside the
            // branch.
            target = &*sharp;
            if (geometry::Contains(s, mid) || w.GjkOverlap(*w.queryCapsule, from, *target, frame)) {
              w.hits.push_back(RayHit3D{p1, -dir, 0.0f, collider});
              return;
            }
          }
          btGjkConvexCast cast(&*w.queryCapsule, target, &w.simplex);
          btConvexCast::CastResult result;
          // The target's frame is given for both start and end, as only the query capsule moves.
          if (!cast.calcTimeOfImpact(from, to, frame, frame, result)) return;
          // Written as a negation so that a NaN fraction is dropped too.
          if (!(result.m_fraction >= 0.0f && result.m_fraction <= 1.0f)) return;
          Vec3f normal;
          if (!detail3d::Normalise(detail3d::ToGlm(result.m_normal), normal)) normal = -dir;
          // Keeps the promise that a normal faces against the cast, whichever way the solver gave
          // it.
          if (glm::dot(normal, dir) > 0.0f) normal = -normal;
          // The fraction is a share of the travel: 0.25 of a cast of 8 is a distance of 2.
          w.hits.push_back(RayHit3D{detail3d::ToGlm(result.m_hitPoint), normal,
                                    result.m_fraction * length, collider});
        });
      });
  detail3d::SortByDistance(w.hits);
}

}  // namespace

// The allocating forms collect into the world's scratch list and copy it out once, so that a
// fresh result costs one allocation, not one per doubling.
void PhysicsWorld3D::OverlapSphere(const Vec3f& center, float radius, LayerBits mask,
                                   QueryTriggerInteraction q, std::vector<Ref<Collider>>& out) {
  impl_->found.clear();
  detail3d::VectorSink sink{impl_->found};
  OverlapSphereInto(*impl_, center, radius, mask, q, sink);
  // Adds to what out already holds, whereas the ray and capsule forms replace its contents.
  out.insert(out.end(), impl_->found.begin(), impl_->found.end());
}

// When more colliders overlap than fit, the tree's order decides which are kept, not distance. A
// result equal to the span's size may mean that there were more.
int PhysicsWorld3D::OverlapSphere(const Vec3f& center, float radius, LayerBits mask,
                                  QueryTriggerInteraction q, std::span<Ref<Collider>> out) {
  detail3d::SpanSink sink{out};
  OverlapSphereInto(*impl_, center, radius, mask, q, sink);
  return static_cast<int>(sink.count);
}

void PhysicsWorld3D::OverlapBox(const Vec3f& center, const Vec3f& halfExtents,
                                const Quatf& rotation, LayerBits mask, QueryTriggerInteraction q,
                                std::vector<Ref<Collider>>& out) {
  impl_->found.clear();
  detail3d::VectorSink sink{impl_->found};
  OverlapBoxInto(*impl_, center, halfExtents, rotation, mask, q, sink);
  out.insert(out.end(), impl_->found.begin(), impl_->found.end());
}

int PhysicsWorld3D::OverlapBox(const Vec3f& center, const Vec3f& halfExtents, const Quatf& rotation,
                               LayerBits mask, QueryTriggerInteraction q,
                               std::span<Ref<Collider>> out) {
  detail3d::SpanSink sink{out};
  OverlapBoxInto(*impl_, center, halfExtents, rotation, mask, q, sink);
  return static_cast<int>(sink.count);
}

void PhysicsWorld3D::RaycastAll(const Vec3f& origin, const Vec3f& direction, float maxDistance,
                                LayerBits mask, QueryTriggerInteraction q,
                                std::vector<RayHit3D>& out) {
  RaycastAllInto(*impl_, origin, direction, maxDistance, mask, q);
  // Copies out of the world's list, which the next ray or capsule cast clears.
  out.assign(impl_->hits.begin(), impl_->hits.end());
}

// All hits are gathered and sorted before the copy, so a short span holds the nearest ones.
int PhysicsWorld3D::RaycastAll(const Vec3f& origin, const Vec3f& direction, float maxDistance,
                               LayerBits mask, QueryTriggerInteraction q, std::span<RayHit3D> out) {
  RaycastAllInto(*impl_, origin, direction, maxDistance, mask, q);
  return detail3d::CopyHits(impl_->hits, out);
}

// Keeps just the nearest hit, with no list and no sort. The hit argument is written only when true
// is returned.
bool PhysicsWorld3D::Raycast(const Vec3f& origin, const Vec3f& direction, float maxDistance,
                             LayerBits mask, QueryTriggerInteraction q, RayHit3D& hit) {
  detail3d::World& w = *impl_;
  w.Sync();
  Vec3f dir;
  const float length = detail3d::CastLength(maxDistance);
  if (length < 0.0f || !detail3d::Normalise(direction, dir)) return false;
  bool found = false;
  geometry::RayHit best;
  detail3d::ColliderNode* bestNode = nullptr;
  w.ForEachOnRay(origin, origin + dir * length, [&](const btCollisionObject& o) {
    w.ForEachCollider(o, [&](detail3d::ColliderNode& n) {
      if (!w.Accepts(n, mask, q)) return;
      geometry::RayHit h;
      if (!geometry::Raycast(n.placed, origin, dir, length, h)) return;
      // On equal distances the collider met first stays, so ties follow the order of the tree.
      if (found && h.distance >= best.distance) return;
      found = true;
      best = h;
      bestNode = &n;
    });
  });
  if (!found) return false;
  hit = RayHit3D{best.point, best.normal, best.distance, bestNode->ref};
  return true;
}

void PhysicsWorld3D::CapsuleCastAll(const Vec3f& point1, const Vec3f& point2, float radius,
                                    const Vec3f& direction, float maxDistance, LayerBits mask,
                                    QueryTriggerInteraction q, std::vector<RayHit3D>& out) {
  CapsuleCastInto(*impl_, point1, point2, radius, direction, maxDistance, mask, q);
  out.assign(impl_->hits.begin(), impl_->hits.end());
}

int PhysicsWorld3D::CapsuleCastAll(const Vec3f& point1, const Vec3f& point2, float radius,
                                   const Vec3f& direction, float maxDistance, LayerBits mask,
                                   QueryTriggerInteraction q, std::span<RayHit3D> out) {
  CapsuleCastInto(*impl_, point1, point2, radius, direction, maxDistance, mask, q);
  return detail3d::CopyHits(impl_->hits, out);
}

}  // namespace orbitkit
