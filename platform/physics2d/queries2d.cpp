// Queries of the 2D world: Box2D's tree finds the candidates, then each shape is tested exactly.
//
// Exact tests ignore Box2D's polygon skin (the 1 cm margin it keeps around boxes for stable
// contacts), so a query sees boxes at their true size.

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/physics2d/physics2d.hpp"
#include "platform/physics2d/world2d_internal.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/limits.hpp"
#include "platform/scene/scene.hpp"

namespace orbitkit {
namespace detail2d {
namespace {

constexpr float kTouch = 10.0f * b2_epsilon;  // distances this small count as touching
constexpr float kCastTolerance = 1e-4f;       // a box cast stops this close to a shape
constexpr int kCastIterations = 32;

// The fixture's shape as Box2D's distance routines see it, without the polygon skin.
void ProxyOf(const b2Fixture& f, b2DistanceProxy& proxy) {
  const b2Shape* shape = f.GetShape();
  if (shape->GetType() == b2Shape::e_circle) {
    const auto* c = static_cast<const b2CircleShape*>(shape);
    proxy.Set(&c->m_p, 1, c->m_radius);
  } else {
    const auto* p = static_cast<const b2PolygonShape*>(shape);
    proxy.Set(p->m_vertices, p->m_count, 0.0f);
  }
}

b2Transform Identity() {
  b2Transform xf;
  xf.SetIdentity();
  return xf;
}

float Distance(const b2DistanceProxy& a, const b2Transform& xa, const b2DistanceProxy& b,
               const b2Transform& xb, b2DistanceOutput& out, bool useRadii = true) {
  b2DistanceInput in;
  in.proxyA = a;
  in.proxyB = b;
  in.transformA = xa;
  in.transformB = xb;
  in.useRadii = useRadii;
  b2SimplexCache cache;
  cache.count = 0;
  b2Distance(&out, &cache, &in);
  return out.distance;
}

// The point of shape `a` that meets `b` where they touch, `normal` pointing from a toward b. With
// radii, Box2D gives the midpoint of the two cores when the shapes touch within their radii
// (inside a circle): measure the cores and step out by a's radius instead.
b2Vec2 TouchPoint(const b2DistanceProxy& a, const b2Transform& xa, const b2DistanceProxy& b,
                  const b2Transform& xb, b2Vec2 normal) {
  b2DistanceOutput cores;
  Distance(a, xa, b, xb, cores, false);
  return cores.pointA + a.m_radius * normal;
}

// Whether a query may start at `p`: finite and within the simulated world.
bool InWorld(b2Vec2 p) {
  return limits::Within(Vec2f(p.x, p.y), limits::kMaxCoordinate);
}

// Clamps a cast's length; false when nothing can be cast.
bool CastLength(b2Vec2 direction, float& distance, b2Vec2& unit) {
  const float length = direction.Length();
  if (!(length > b2_epsilon) || !std::isfinite(length)) return false;
  unit = (1.0f / length) * direction;
  distance =
      std::isnan(distance) ? 0.0f : std::clamp(distance, 0.0f, PhysicsWorld2D::kMaxCastDistance);
  return true;
}

template <class F>
class QueryCallback final : public b2QueryCallback {
 public:
  explicit QueryCallback(F f) : f_(f) {}
  bool ReportFixture(b2Fixture* fixture) override { return f_(fixture); }

 private:
  F f_;
};
template <class F>
void QueryBox(const b2World& world, const b2AABB& box, F f) {
  QueryCallback<F> cb(f);
  world.QueryAABB(&cb, box);
}

// Sinks: where a query writes its results.
struct SpanSink {
  std::span<Ref<Collider2D>> out;
  int count = 0;
  bool operator()(Collider2D* c) {  // false: full, stop
    if (static_cast<std::size_t>(count) >= out.size()) return false;
    out[static_cast<std::size_t>(count++)] = c;
    return static_cast<std::size_t>(count) < out.size();
  }
};
struct VectorSink {
  std::vector<Ref<Collider2D>>& out;
  bool operator()(Collider2D* c) {
    out.emplace_back(c);
    return true;
  }
};

}  // namespace
}  // namespace detail2d

bool PhysicsWorld2D::Impl::Accepts(const b2Fixture* fixture, LayerBits mask,
                                   QueryTriggerInteraction triggers) const {
  if (fixture->IsSensor() && !ReportsTriggers(triggers, settings.queriesHitTriggers)) return false;
  return LayerInMask(mask, detail2d::NodeOf(fixture)->layer);
}

// ---------------------------------------------------------------------------------------------
// Circle overlap

template <class Sink>
void PhysicsWorld2D::Impl::CircleQuery(b2Vec2 center, float radius, LayerBits mask,
                                       QueryTriggerInteraction triggers, Sink& sink) {
  Sync();
  if (!detail2d::InWorld(center) || !(radius >= 0.0f) || !std::isfinite(radius)) return;
  b2AABB box;
  box.lowerBound = center - b2Vec2(radius, radius);
  box.upperBound = center + b2Vec2(radius, radius);
  b2DistanceProxy circle;
  circle.Set(&center, 1, radius);
  const b2Transform identity = detail2d::Identity();
  detail2d::QueryBox(world, box, [&](b2Fixture* f) {
    if (!Accepts(f, mask, triggers)) return true;
    const b2Shape* shape = f->GetShape();
    const b2Transform& xf = f->GetBody()->GetTransform();
    bool overlaps;
    if (shape->GetType() == b2Shape::e_circle) {
      const auto* c = static_cast<const b2CircleShape*>(shape);
      const float reach = radius + c->m_radius;
      overlaps = b2DistanceSquared(b2Mul(xf, c->m_p), center) <= reach * reach;
    } else {
      b2DistanceProxy proxy;
      detail2d::ProxyOf(*f, proxy);
      b2DistanceOutput out;
      overlaps = detail2d::Distance(circle, identity, proxy, xf, out) <= detail2d::kTouch;
    }
    return !overlaps || sink(detail2d::ColliderOf(f));
  });
}

int PhysicsWorld2D::OverlapCircle(Vec2f center, float radius, LayerBits mask,
                                  std::span<Ref<Collider2D>> results,
                                  QueryTriggerInteraction triggers) {
  if (results.empty()) return 0;
  detail2d::SpanSink sink{results};
  impl_->CircleQuery(detail2d::ToB2(center), radius, mask, triggers, sink);
  return sink.count;
}

void PhysicsWorld2D::OverlapCircle(Vec2f center, float radius, LayerBits mask,
                                   std::vector<Ref<Collider2D>>& out,
                                   QueryTriggerInteraction triggers) {
  // Collected aside and copied out once: a fresh result costs one allocation.
  impl_->found.clear();
  detail2d::VectorSink sink{impl_->found};
  impl_->CircleQuery(detail2d::ToB2(center), radius, mask, triggers, sink);
  out.insert(out.end(), impl_->found.begin(), impl_->found.end());
}

// ---------------------------------------------------------------------------------------------
// Ray casts

namespace {
class RayCallback final : public b2RayCastCallback {
 public:
  RayCallback(PhysicsWorld2D::Impl& impl, LayerBits mask, QueryTriggerInteraction triggers,
              float length, std::size_t startHits)
      : impl_(impl), mask_(mask), triggers_(triggers), length_(length), startHits_(startHits) {}
  float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                      float fraction) override {
    if (!impl_.Accepts(f, mask_, triggers_))
      return -1.0f;  // not there, as far as this ray is concerned
    Collider2D* c = detail2d::ColliderOf(f);
    for (std::size_t i = 0; i < startHits_; ++i)
      if (impl_.hits[i].collider == c) return 1.0f;  // already hit where the ray starts
    RayHit2D h;
    h.point = detail2d::FromB2(point);
    h.normal = detail2d::FromB2(normal);
    h.distance = fraction * length_;
    h.fraction = fraction;
    h.centroid = h.point;
    h.collider = c;
    impl_.hits.push_back(h);
    return 1.0f;  // go on: every hit along the ray
  }

 private:
  PhysicsWorld2D::Impl& impl_;
  LayerBits mask_;
  QueryTriggerInteraction triggers_;
  float length_;
  std::size_t startHits_;
};

}  // namespace

void PhysicsWorld2D::Impl::SortHits() {
  nearest.clear();
  for (std::size_t i = 0; i < hits.size(); ++i)
    nearest.emplace_back(hits[i].distance, static_cast<std::uint32_t>(i));
  std::sort(nearest.begin(), nearest.end());  // by distance, then by the order found
}

template <class Out>
std::size_t PhysicsWorld2D::Impl::CopyHits(Out out, std::size_t limit) const {
  const std::size_t n = std::min(limit, nearest.size());
  for (std::size_t i = 0; i < n; ++i)
    *out++ = hits[nearest[i].second];
  return n;
}

void PhysicsWorld2D::Impl::CollectRay(b2Vec2 origin, b2Vec2 direction, float distance,
                                      LayerBits mask, QueryTriggerInteraction triggers) {
  hits.clear();
  Sync();
  b2Vec2 unit;
  if (!detail2d::InWorld(origin) || !detail2d::CastLength(direction, distance, unit)) return;
  if (settings.queriesStartInColliders) {
    b2AABB box;
    box.lowerBound = origin - b2Vec2(b2_epsilon, b2_epsilon);
    box.upperBound = origin + b2Vec2(b2_epsilon, b2_epsilon);
    detail2d::QueryBox(world, box, [&](b2Fixture* f) {
      if (Accepts(f, mask, triggers) && f->TestPoint(origin)) {
        RayHit2D h;
        h.point = h.centroid = detail2d::FromB2(origin);
        h.normal = -detail2d::FromB2(unit);
        h.collider = detail2d::ColliderOf(f);
        hits.push_back(h);
      }
      return true;
    });
  }
  // A ray too short to leave its origin in float arithmetic meets nothing (Box2D needs a length).
  const b2Vec2 end = origin + distance * unit;
  if (distance > 0.0f && (end - origin).LengthSquared() > 0.0f) {
    RayCallback cb(*this, mask, triggers, distance, hits.size());
    world.RayCast(&cb, origin, end);
  }
  for (RayHit2D& h : hits)
    h.fraction = distance > 0.0f ? h.distance / distance : 0.0f;
  SortHits();
}

int PhysicsWorld2D::RaycastAll(Vec2f origin, Vec2f direction, float distance, LayerBits mask,
                               std::span<RayHit2D> results, QueryTriggerInteraction triggers) {
  impl_->CollectRay(detail2d::ToB2(origin), detail2d::ToB2(direction), distance, mask, triggers);
  return static_cast<int>(impl_->CopyHits(results.begin(), results.size()));
}

void PhysicsWorld2D::RaycastAll(Vec2f origin, Vec2f direction, float distance, LayerBits mask,
                                std::vector<RayHit2D>& out, QueryTriggerInteraction triggers) {
  impl_->CollectRay(detail2d::ToB2(origin), detail2d::ToB2(direction), distance, mask, triggers);
  out.reserve(out.size() + impl_->hits.size());
  impl_->CopyHits(std::back_inserter(out), impl_->hits.size());
}

RayHit2D PhysicsWorld2D::Raycast(Vec2f origin, Vec2f direction, float distance, LayerBits mask,
                                 QueryTriggerInteraction triggers) {
  impl_->CollectRay(detail2d::ToB2(origin), detail2d::ToB2(direction), distance, mask, triggers);
  return impl_->nearest.empty() ? RayHit2D{} : impl_->hits[impl_->nearest.front().second];
}

// ---------------------------------------------------------------------------------------------
// Box casts

void PhysicsWorld2D::Impl::CollectBox(b2Vec2 center, b2Vec2 half, float angle, b2Vec2 direction,
                                      float distance, LayerBits mask,
                                      QueryTriggerInteraction triggers) {
  hits.clear();
  Sync();
  half.x = std::min(std::abs(half.x), 0.5f * limits::kMaxExtent);
  half.y = std::min(std::abs(half.y), 0.5f * limits::kMaxExtent);
  if (!detail2d::InWorld(center) || !half.IsValid() || !std::isfinite(angle)) return;
  b2Vec2 unit(0.0f, 0.0f);
  const bool sweep = detail2d::CastLength(direction, distance, unit) && distance > 0.0f;
  if (!sweep) distance = 0.0f;
  const b2Vec2 translation = distance * unit;

  b2PolygonShape box;
  box.SetAsBox(std::max(half.x, b2_epsilon), std::max(half.y, b2_epsilon), center, angle);
  b2DistanceProxy boxProxy;
  boxProxy.Set(box.m_vertices, box.m_count, 0.0f);
  b2AABB bounds;
  bounds.lowerBound = bounds.upperBound = box.m_vertices[0];
  for (int i = 1; i < box.m_count; ++i) {
    bounds.lowerBound = b2Min(bounds.lowerBound, box.m_vertices[i]);
    bounds.upperBound = b2Max(bounds.upperBound, box.m_vertices[i]);
  }
  if (sweep) {
    bounds.lowerBound = b2Min(bounds.lowerBound, bounds.lowerBound + translation);
    bounds.upperBound = b2Max(bounds.upperBound, bounds.upperBound + translation);
  }
  const b2Transform identity = detail2d::Identity();
  const bool reportStart = !sweep || settings.queriesStartInColliders;

  detail2d::QueryBox(world, bounds, [&](b2Fixture* f) {
    if (!Accepts(f, mask, triggers)) return true;
    b2DistanceProxy proxy;
    detail2d::ProxyOf(*f, proxy);
    const b2Transform& xf = f->GetBody()->GetTransform();
    b2DistanceOutput out;
    RayHit2D h;
    h.collider = detail2d::ColliderOf(f);
    float gap = detail2d::Distance(proxy, xf, boxProxy, identity, out);
    if (gap <= detail2d::kTouch) {
      if (!reportStart) return true;
      h.point = detail2d::FromB2(out.pointA);  // lies in both shapes
      h.normal = -detail2d::FromB2(unit);
      h.centroid = detail2d::FromB2(center);
      hits.push_back(h);
      return true;
    }
    if (!sweep) return true;
    // Conservative advancement: move the box up to the plane that separates it from the shape
    // (it cannot enter the shape before that), until it touches or passes the cast's end.
    b2Transform at = identity;
    float t = 0.0f;
    b2Vec2 normal(0.0f, 0.0f);
    for (int i = 0; i < detail2d::kCastIterations; ++i) {
      normal = (1.0f / gap) * (out.pointB - out.pointA);  // from the shape toward the box
      const float closing = -b2Dot(normal, unit);
      if (closing <= b2_epsilon) return true;  // moving away
      t += gap / closing;
      if (t > distance) return true;
      at.p = t * unit;
      gap = detail2d::Distance(proxy, xf, boxProxy, at, out);
      if (gap <= detail2d::kCastTolerance) {
        h.point = detail2d::FromB2(detail2d::TouchPoint(proxy, xf, boxProxy, at, normal));
        h.normal = detail2d::FromB2(normal);
        h.distance = t;
        h.fraction = t / distance;
        h.centroid = detail2d::FromB2(center + t * unit);
        hits.push_back(h);
        return true;
      }
    }
    return true;  // did not close in: no hit
  });
  SortHits();
}

int PhysicsWorld2D::BoxCastAll(Vec2f center, Vec2f size, float angleDegrees, Vec2f direction,
                               float distance, LayerBits mask, std::span<RayHit2D> results,
                               QueryTriggerInteraction triggers) {
  impl_->CollectBox(detail2d::ToB2(center), 0.5f * detail2d::ToB2(size), angleDegrees * kDegToRad,
                    detail2d::ToB2(direction), distance, mask, triggers);
  return static_cast<int>(impl_->CopyHits(results.begin(), results.size()));
}

void PhysicsWorld2D::BoxCastAll(Vec2f center, Vec2f size, float angleDegrees, Vec2f direction,
                                float distance, LayerBits mask, std::vector<RayHit2D>& out,
                                QueryTriggerInteraction triggers) {
  impl_->CollectBox(detail2d::ToB2(center), 0.5f * detail2d::ToB2(size), angleDegrees * kDegToRad,
                    detail2d::ToB2(direction), distance, mask, triggers);
  out.reserve(out.size() + impl_->hits.size());
  impl_->CopyHits(std::back_inserter(out), impl_->hits.size());
}

}  // namespace orbitkit
