/*
 * Gives static access to 2D physics: overlap and cast queries go to the active scene's world,
 * looked up at each call, while gravity and query flags live in one engine service that the worlds
 * read. The ignore calls go by the first collider's scene instead. Distance and ClosestPoint
 * bypass the world: they build temporary Box2D shapes in world coordinates and hand them to
 * Box2D's distance and manifold routines, so they need no sync and change no body.
 */
#include "platform/physics2d/physics2d.hpp"

#include <cmath>

#include "platform/physics2d/physics_world2d.hpp"
#include "platform/physics2d/rigidbody2d.hpp"
#include "platform/physics2d/world2d_internal.hpp"
#include "platform/scene/active_system.hpp"
#include "platform/scene/game_object.hpp"

namespace orbitkit {

// Looked up through the collider at the call, not stored in the hit, so a missed hit or a collider
// destroyed since gives none.
Ref<Rigidbody2D> RayHit2D::Rigidbody() const {
  const Collider2D* c = collider.Get();
  return c != nullptr ? c->AttachedRigidbody() : nullptr;
}

Ref<Transform> RayHit2D::GetTransform() const {
  const Collider2D* c = collider.Get();
  if (c == nullptr) return nullptr;
  if (const Rigidbody2D* b = c->AttachedRigidbody().Get()) return &b->GetTransform();
  return &c->GetTransform();
}

// ---------------------------------------------------------------------------------------------

namespace {
PhysicsWorld2D& World() {
  return ActiveSystem<PhysicsWorld2D>::Get();
}
}  // namespace

Physics2DSettings& Physics2D::Settings() {
  return Engine::Current().Service<Physics2DSettings>();
}

Vec2f Physics2D::Gravity() {
  return Settings().gravity;
}
void Physics2D::Gravity(Vec2f gravity) {
  // Only stored here: a world compares it with its own copy at its next Sync, then tells Box2D and
  // wakes its bodies.
  Settings().gravity = gravity;
}
bool Physics2D::QueriesHitTriggers() {
  return Settings().queriesHitTriggers;
}
void Physics2D::QueriesHitTriggers(bool hit) {
  Settings().queriesHitTriggers = hit;
}
bool Physics2D::QueriesStartInColliders() {
  return Settings().queriesStartInColliders;
}
void Physics2D::QueriesStartInColliders(bool report) {
  Settings().queriesStartInColliders = report;
}

std::vector<Ref<Collider2D>> Physics2D::OverlapCircleAll(Vec2f point, float radius, LayerBits mask,
                                                         Trigger triggers) {
  std::vector<Ref<Collider2D>> out;
  World().OverlapCircle(point, radius, mask, out, triggers);
  return out;
}

int Physics2D::OverlapCircleNonAlloc(Vec2f point, float radius, std::span<Ref<Collider2D>> results,
                                     LayerBits mask, Trigger triggers) {
  return World().OverlapCircle(point, radius, mask, results, triggers);
}

std::vector<RayHit2D> Physics2D::RaycastAll(Vec2f origin, Vec2f direction, float distance,
                                            LayerBits mask, Trigger triggers) {
  std::vector<RayHit2D> out;
  World().RaycastAll(origin, direction, distance, mask, out, triggers);
  return out;
}

int Physics2D::RaycastNonAlloc(Vec2f origin, Vec2f direction, std::span<RayHit2D> results,
                               float distance, LayerBits mask, Trigger triggers) {
  return World().RaycastAll(origin, direction, distance, mask, results, triggers);
}

RayHit2D Physics2D::Raycast(Vec2f origin, Vec2f direction, float distance, LayerBits mask,
                            Trigger triggers) {
  return World().Raycast(origin, direction, distance, mask, triggers);
}

std::vector<RayHit2D> Physics2D::BoxCastAll(Vec2f origin, Vec2f size, float angleDegrees,
                                            Vec2f direction, float distance, LayerBits mask,
                                            Trigger triggers) {
  std::vector<RayHit2D> out;
  World().BoxCastAll(origin, size, angleDegrees, direction, distance, mask, out, triggers);
  return out;
}

int Physics2D::BoxCastNonAlloc(Vec2f origin, Vec2f size, float angleDegrees, Vec2f direction,
                               std::span<RayHit2D> results, float distance, LayerBits mask,
                               Trigger triggers) {
  return World().BoxCastAll(origin, size, angleDegrees, direction, distance, mask, results,
                            triggers);
}

void Physics2D::IgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore) {
  a.GetScene().System<PhysicsWorld2D>().IgnoreCollision(a, b, ignore);
}

bool Physics2D::GetIgnoreCollision(const Collider2D& a, const Collider2D& b) {
  const auto* world = a.GetScene().FindSystem<PhysicsWorld2D>();
  // A scene without a 2D world has no ignored pairs.
  return world != nullptr && world->GetIgnoreCollision(a, b);
}

// ---------------------------------------------------------------------------------------------
// Distance and closest point, on the shapes where the transforms put them now.

namespace {
// A collider's world shape as Box2D shapes (polygons without skin), at the identity transform.
struct WorldShape {
  explicit WorldShape(const Collider2D& c) : info(c.WorldShape()) {
    circle.m_p = detail2d::ToB2(info.center);
    circle.m_radius = info.radius;
    // Box2D takes half sizes and radians. Half size (1, 0.5) at (3, 0) turned 90 degrees gives
    // corners at x 2.5 and 3.5, y -1 and 1.
    box.SetAsBox(info.halfSize.x, info.halfSize.y, circle.m_p, info.angle * kDegToRad);
    // A b2PolygonShape starts with a small skin radius, which Penetration would otherwise count as
    // overlap.
    box.m_radius = 0.0f;
    // The proxy keeps a pointer to these vertices, not a copy: this object must outlive each use
    // of the proxy, and a copied WorldShape would still point into the original.
    if (IsCircle())
      proxy.Set(&circle.m_p, 1, circle.m_radius);
    else
      proxy.Set(box.m_vertices, box.m_count, 0.0f);
  }
  bool IsCircle() const { return info.kind == ColliderShape2D::Kind::Circle; }
  const b2Shape& Shape() const {
    return IsCircle() ? static_cast<const b2Shape&>(circle) : static_cast<const b2Shape&>(box);
  }
  ColliderShape2D info;
  b2CircleShape circle;
  b2PolygonShape box;
  b2DistanceProxy proxy;
};

// When this fails, Distance returns a result with isValid false and ClosestPoint returns the query
// point unchanged.
bool Finite(const ColliderShape2D& s) {
  return std::isfinite(s.center.x) && std::isfinite(s.center.y) && std::isfinite(s.angle) &&
         std::isfinite(s.radius) && std::isfinite(s.halfSize.x) && std::isfinite(s.halfSize.y);
}

// Deepest point pair of two overlapping shapes: cA on a's surface, cB on b's, normal a -> b.
bool Penetration(const WorldShape& a, const WorldShape& b, b2Vec2& cA, b2Vec2& cB, float& sep,
                 b2Vec2& normal) {
  b2Transform id;
  id.SetIdentity();
  b2Manifold m;
  bool swapped = false;
  if (a.IsCircle() && b.IsCircle()) {
    b2CollideCircles(&m, &a.circle, id, &b.circle, id);
  } else if (!a.IsCircle() && b.IsCircle()) {
    b2CollidePolygonAndCircle(&m, &a.box, id, &b.circle, id);
  } else if (a.IsCircle()) {
    // Box2D has only the polygon-first form, so the pair goes in reversed and the results are
    // turned back below.
    b2CollidePolygonAndCircle(&m, &b.box, id, &a.circle, id);
    swapped = true;
  } else {
    b2CollidePolygons(&m, &a.box, id, &b.box, id);
  }
  // No contact points means no overlap to measure; the output arguments stay unset.
  if (m.pointCount == 0) return false;
  const WorldShape& first = swapped ? b : a;
  const WorldShape& second = swapped ? a : b;
  b2WorldManifold wm;
  wm.Initialize(&m, id, first.Shape().m_radius, id, second.Shape().m_radius);
  int deepest = 0;
  // Two boxes can give two points; the most negative separation is the deepest, so -0.3 wins over
  // -0.1.
  for (int i = 1; i < m.pointCount; ++i)
    if (wm.separations[i] < wm.separations[deepest]) deepest = i;
  sep = wm.separations[deepest];
  normal = wm.normal;
  // points[i] is midway between the two surfaces, which lie sep apart along the normal.
  b2Vec2 onFirst = wm.points[deepest] - 0.5f * sep * normal;
  // With sep -0.2, normal (1, 0) and the midpoint at the origin, the first surface is at x = 0.1
  // and the second at x = -0.1: each lies inside the other shape.
  b2Vec2 onSecond = wm.points[deepest] + 0.5f * sep * normal;
  if (swapped) {
    std::swap(onFirst, onSecond);
    normal = -normal;
  }
  cA = onFirst;
  cB = onSecond;
  return true;
}
}  // namespace

ColliderDistance2D Physics2D::Distance(const Collider2D& a, const Collider2D& b) {
  ColliderDistance2D result;
  const WorldShape sa(a), sb(b);
  if (!Finite(sa.info) || !Finite(sb.info)) return result;
  b2DistanceInput in;
  in.proxyA = sa.proxy;
  in.proxyB = sb.proxy;
  in.transformA.SetIdentity();
  in.transformB.SetIdentity();
  in.useRadii = true;
  b2SimplexCache cache;
  // b2Distance reads the cache as a warm start, so an unset count would make it use garbage.
  cache.count = 0;
  b2DistanceOutput out;
  b2Distance(&out, &cache, &in);
  result.isValid = true;
  // b2Distance reports 0 for any overlap, so depth has to come from Penetration. The small margin
  // also keeps the division below away from distances that are mere rounding.
  if (out.distance > 10.0f * b2_epsilon) {
    result.pointA = detail2d::FromB2(out.pointA);
    result.pointB = detail2d::FromB2(out.pointB);
    result.distance = out.distance;
    // Circles of radius 1 at x = 0 and x = 3 give points at x = 1 and x = 2, distance 1 and normal
    // (-1, 0).
    result.normal = (1.0f / out.distance) * (result.pointA - result.pointB);
    return result;
  }
  result.isOverlapped = true;
  b2Vec2 cA, cB, n;
  float sep = 0.0f;
  if (Penetration(sa, sb, cA, cB, sep, n) && sep < 0.0f) {
    // With the second circle at x = 1.5 instead, the points are x = 1 and x = 0.5, distance -0.5
    // and normal again (-1, 0), so pointA = pointB + normal * distance still holds.
    result.pointA = detail2d::FromB2(cA);
    result.pointB = detail2d::FromB2(cB);
    result.distance = sep;
    result.normal = -detail2d::FromB2(n);  // moves a out of b
  } else {
    // Distance and normal stay zero here, though isOverlapped is true.
    result.pointA = detail2d::FromB2(out.pointA);  // just touching
    result.pointB = detail2d::FromB2(out.pointB);
  }
  return result;
}

Vec2f Physics2D::ClosestPoint(Vec2f point, const Collider2D& collider) {
  const WorldShape s(collider);
  if (!Finite(s.info)) return point;
  b2Transform id;
  id.SetIdentity();
  const b2Vec2 p = detail2d::ToB2(point);
  // Must come first: b2Distance merges the two points midway once they overlap, which would shift
  // a point inside a circle towards its centre.
  if (s.Shape().TestPoint(id, p)) return point;
  b2DistanceInput in;
  // The proxy points at p, which has to live until b2Distance returns.
  in.proxyA.Set(&p, 1, 0.0f);
  in.proxyB = s.proxy;
  in.transformA = id;
  in.transformB = id;
  in.useRadii = true;
  b2SimplexCache cache;
  cache.count = 0;
  b2DistanceOutput out;
  b2Distance(&out, &cache, &in);
  return detail2d::FromB2(out.pointB);
}

}  // namespace orbitkit
