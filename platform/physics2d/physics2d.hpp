#pragma once
// The 2D physics service: queries against the active scene's 2D world and the process-wide 2D
// settings.
//
// Rules common to the queries:
// - `mask` selects colliders by their object's layer (kAllLayers: every layer).
// - `triggers` says whether trigger colliders are found; UseGlobal (the default) follows
//   QueriesHitTriggers(), true unless set otherwise.
// - Colliders out of the world (disabled, inactive, body disabled) are never found.
// - Shapes are tested exactly: a shape that only touches the query shape is found.
// - Directions need not be unit length; a zero direction casts nothing (the box cast excepted).
//   A query whose origin or centre lies beyond limits::kMaxCoordinate, or is not finite, finds
//   nothing; so does a cast too short to leave its origin in float arithmetic.
//   Distances are clamped to 0 .. PhysicsWorld2D::kMaxCastDistance (an infinite distance casts
//   that far); `fraction` is relative to the clamped distance.
// - Ray and box casts that start inside a collider report it with distance 0 while
//   QueriesStartInColliders() is true (the default): a ray at its origin with the normal opposite
//   to the ray, a box at a point inside both shapes.
// - Cast-all results are in increasing distance (ties in the order the world found them).
// - The buffer forms write at most the buffer's length, return the count and allocate nothing
//   once warmed up; results beyond the buffer are dropped.

#include <limits>
#include <span>
#include <vector>

#include "platform/physics2d/collider2d.hpp"
#include "platform/physics2d/physics2d_types.hpp"
#include "platform/scene/engine.hpp"
#include "platform/scene/query_trigger.hpp"

namespace orbitkit {

// Process-wide 2D settings (an engine service: they outlive scene loads). Worlds read them at
// every step and query.
class Physics2DSettings final : public EngineService {
 public:
  explicit Physics2DSettings(Engine&) {}
  Vec2f gravity{0.0f, -9.81f};
  bool queriesHitTriggers = true;
  bool queriesStartInColliders = true;
  // Solver passes per step (Box2D's recommended values).
  int velocityIterations = 8;
  int positionIterations = 3;
};

class Physics2D {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  using Trigger = QueryTriggerInteraction;

  // 2D gravity in m/s², separate from the 3D setting; default (0, -9.81).
  static Vec2f Gravity();
  static void Gravity(Vec2f gravity);
  static bool QueriesHitTriggers();
  static void QueriesHitTriggers(bool hit);
  static bool QueriesStartInColliders();
  static void QueriesStartInColliders(bool report);

  // Colliders whose shape overlaps the circle (order unspecified).
  static std::vector<Ref<Collider2D>> OverlapCircleAll(Vec2f point, float radius,
                                                       LayerBits mask = kAllLayers,
                                                       Trigger triggers = Trigger::UseGlobal);
  static int OverlapCircleNonAlloc(Vec2f point, float radius, std::span<Ref<Collider2D>> results,
                                   LayerBits mask = kAllLayers,
                                   Trigger triggers = Trigger::UseGlobal);

  // Every collider along the ray, nearest first.
  static std::vector<RayHit2D> RaycastAll(Vec2f origin, Vec2f direction, float distance = kInfinity,
                                          LayerBits mask = kAllLayers,
                                          Trigger triggers = Trigger::UseGlobal);
  static int RaycastNonAlloc(Vec2f origin, Vec2f direction, std::span<RayHit2D> results,
                             float distance = kInfinity, LayerBits mask = kAllLayers,
                             Trigger triggers = Trigger::UseGlobal);
  // The nearest hit; nothing hit: collider none and point (0, 0).
  static RayHit2D Raycast(Vec2f origin, Vec2f direction, float distance = kInfinity,
                          LayerBits mask = kAllLayers, Trigger triggers = Trigger::UseGlobal);

  // A box of full size `size` centred at `origin`, turned by `angleDegrees`, swept along
  // `direction` for `distance`. With a distance of 0 or a zero direction the box stays where it
  // is and every collider it overlaps is a hit at distance 0 (whatever QueriesStartInColliders
  // says), normal opposite to the direction (zero without one).
  static std::vector<RayHit2D> BoxCastAll(Vec2f origin, Vec2f size, float angleDegrees,
                                          Vec2f direction, float distance = kInfinity,
                                          LayerBits mask = kAllLayers,
                                          Trigger triggers = Trigger::UseGlobal);
  static int BoxCastNonAlloc(Vec2f origin, Vec2f size, float angleDegrees, Vec2f direction,
                             std::span<RayHit2D> results, float distance = kInfinity,
                             LayerBits mask = kAllLayers, Trigger triggers = Trigger::UseGlobal);

  // Minimum separation of two colliders' shapes where their transforms put them now (also for
  // colliders out of the world).
  static ColliderDistance2D Distance(const Collider2D& a, const Collider2D& b);
  // The point of the collider's shape nearest to `point` (`point` itself when inside).
  static Vec2f ClosestPoint(Vec2f point, const Collider2D& collider);

  // Stops (or restores) collisions between two colliders from the next step on. Kept while both
  // exist, across disabling and re-enabling.
  static void IgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore = true);
  static bool GetIgnoreCollision(const Collider2D& a, const Collider2D& b);

 private:
  static Physics2DSettings& Settings();
};

}  // namespace orbitkit
