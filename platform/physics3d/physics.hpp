#pragma once
// The 3D physics interface of the open scene: queries, gravity, collision filters.
//
// Every function works on Engine::Current().ActiveScene()'s world (made on first use).
// Queries see the world as it is when called: transform changes made since the last step are
// applied first.
//
// Filters common to queries: `layerMask` keeps colliders whose object's layer is in the mask;
// `triggers` says whether trigger colliders are reported (UseGlobal: QueriesHitTriggers()).
// Colliders outside the world (disabled, inactive) are never reported.
//
// Result order: overlaps in no particular order; casts sorted by increasing distance, one hit per
// collider. The buffer-filling (NonAlloc) forms write at most the buffer's length and return the
// count; an overlap keeps the first colliders found, a cast the nearest hits. They allocate
// nothing once warmed up.

#include <limits>
#include <span>
#include <vector>

#include "platform/physics3d/physics_types.hpp"
#include "platform/scene/math.hpp"

namespace orbitkit {

class Collider;
class PhysicsWorld3D;
class PhysicsSettings3D;

class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  using Trigger = QueryTriggerInteraction;

  // Colliders whose shape overlaps the sphere (touching counts).
  static std::vector<Ref<Collider>> OverlapSphere(const Vec3f& center, float radius,
                                                  LayerBits layerMask = kAllLayers,
                                                  Trigger triggers = Trigger::UseGlobal);
  static int OverlapSphereNonAlloc(const Vec3f& center, float radius,
                                   std::span<Ref<Collider>> results,
                                   LayerBits layerMask = kAllLayers,
                                   Trigger triggers = Trigger::UseGlobal);
  // Colliders whose shape overlaps the box (half extents along its rotated axes).
  static std::vector<Ref<Collider>> OverlapBox(const Vec3f& center, const Vec3f& halfExtents,
                                               const Quatf& orientation = Quatf(),
                                               LayerBits layerMask = kAllLayers,
                                               Trigger triggers = Trigger::UseGlobal);
  static int OverlapBoxNonAlloc(const Vec3f& center, const Vec3f& halfExtents,
                                std::span<Ref<Collider>> results,
                                const Quatf& orientation = Quatf(),
                                LayerBits layerMask = kAllLayers,
                                Trigger triggers = Trigger::UseGlobal);

  // Every collider the capsule (end centres point1, point2, `radius`) meets when swept along
  // `direction` (normalised here) for `maxDistance`.
  static std::vector<RayHit3D> CapsuleCastAll(const Vec3f& point1, const Vec3f& point2,
                                              float radius, const Vec3f& direction,
                                              float maxDistance = kInfinity,
                                              LayerBits layerMask = kAllLayers,
                                              Trigger triggers = Trigger::UseGlobal);
  static int CapsuleCastNonAlloc(const Vec3f& point1, const Vec3f& point2, float radius,
                                 const Vec3f& direction, std::span<RayHit3D> results,
                                 float maxDistance = kInfinity, LayerBits layerMask = kAllLayers,
                                 Trigger triggers = Trigger::UseGlobal);
  // Every collider the ray meets within `maxDistance` (a collider containing the origin is
  // reported at distance 0).
  static std::vector<RayHit3D> RaycastAll(const Vec3f& origin, const Vec3f& direction,
                                          float maxDistance = kInfinity,
                                          LayerBits layerMask = kAllLayers,
                                          Trigger triggers = Trigger::UseGlobal);
  static int RaycastNonAlloc(const Vec3f& origin, const Vec3f& direction,
                             std::span<RayHit3D> results, float maxDistance = kInfinity,
                             LayerBits layerMask = kAllLayers,
                             Trigger triggers = Trigger::UseGlobal);
  // The nearest surface the ray enters within `maxDistance`; colliders containing the origin
  // are not hit. `hit` is written only when something is hit.
  static bool Raycast(const Vec3f& origin, const Vec3f& direction, RayHit3D& hit,
                      float maxDistance = kInfinity, LayerBits layerMask = kAllLayers,
                      Trigger triggers = Trigger::UseGlobal);
  static bool Raycast(const Vec3f& origin, const Vec3f& direction, float maxDistance = kInfinity,
                      LayerBits layerMask = kAllLayers, Trigger triggers = Trigger::UseGlobal);

  // The point of `collider` nearest to `point` with the collider's object placed at
  // `position` / `rotation` (its scale kept); `point` itself when inside.
  static Vec3f ClosestPoint(const Vec3f& point, const Collider& collider, const Vec3f& position,
                            const Quatf& rotation);

  static Vec3f Gravity();
  static void Gravity(const Vec3f& gravity);
  static bool QueriesHitTriggers();
  static void QueriesHitTriggers(bool hit);

  // Stops (or restores) contacts between two colliders, from the next step on. The setting
  // lasts while both exist, through disabling and re-enabling.
  static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
  static bool GetIgnoreCollision(const Collider& a, const Collider& b);
  // Stops (or restores) contacts between colliders on two layers, from the next step on.
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);

  static PhysicsWorld3D& World();
  static PhysicsSettings3D& Settings();
};

}  // namespace orbitkit
