#pragma once
// The 2D physics world of one scene: bodies, colliders, the fixed step, queries and the contact
// and overlap moments.
//
// Made on first use by `scene.System<PhysicsWorld2D>()`; the components register themselves. It
// runs after the 3D world (Order 200). Each physics step of the frame (see Engine):
//   1. transform changes since the last sync reach the simulation (teleports, re-shaped colliders);
//   2. the world steps by the fixed delta with the gravity of Physics2D::Gravity();
//   3. moved bodies write their pose back to their objects (x, y and the z angle);
//   4. touching pairs are compared with the last step's: begin / stay / end events are kept;
//   5. after every world has stepped: overlap moments (sensor pairs), then contact moments, each
//      begin, then stay, then end.
// Moments reach the behaviours on each collider's object and on its body's object (once when they
// are the same), on active objects, enabled or not. Behaviours may add, change or destroy
// components and objects inside a moment: nothing runs inside the simulation's own callbacks.
// Queries see the world as synced at the moment they are made.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/physics2d/physics2d_types.hpp"
#include "platform/scene/query_trigger.hpp"
#include "platform/scene/scene_system.hpp"

namespace orbitkit {

class Scene;
class Collider2D;
class Rigidbody2D;

class PhysicsWorld2D final : public SceneSystem, public TransformWatcher {
 public:
  static constexpr int kOrder = 200;
  // Transform::WatchBits bit of 2D physics (bit 1, value 2).
  static constexpr int kWatchBit = 1;
  static constexpr std::uint8_t kWatchMask = 1u << kWatchBit;
  // Casts longer than this (an infinite distance, say) are cut to it.
  static constexpr float kMaxCastDistance = 1e5f;

  explicit PhysicsWorld2D(Scene& scene);
  ~PhysicsWorld2D() override;
  PhysicsWorld2D(const PhysicsWorld2D&) = delete;
  PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

  Scene& GetScene() const { return scene_; }

  // Queries (see Physics2D for the rules). The span forms write at most results.size() entries
  // and return the count; the vector forms append to `out`.
  int OverlapCircle(Vec2f center, float radius, LayerBits mask, std::span<Ref<Collider2D>> results,
                    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  void OverlapCircle(Vec2f center, float radius, LayerBits mask, std::vector<Ref<Collider2D>>& out,
                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  int RaycastAll(Vec2f origin, Vec2f direction, float distance, LayerBits mask,
                 std::span<RayHit2D> results,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  void RaycastAll(Vec2f origin, Vec2f direction, float distance, LayerBits mask,
                  std::vector<RayHit2D>& out,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  RayHit2D Raycast(Vec2f origin, Vec2f direction, float distance, LayerBits mask,
                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  int BoxCastAll(Vec2f center, Vec2f size, float angleDegrees, Vec2f direction, float distance,
                 LayerBits mask, std::span<RayHit2D> results,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  void BoxCastAll(Vec2f center, Vec2f size, float angleDegrees, Vec2f direction, float distance,
                  LayerBits mask, std::vector<RayHit2D>& out,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  void IgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore);
  bool GetIgnoreCollision(const Collider2D& a, const Collider2D& b) const;

  // Brings pending transform and shape changes into the simulation (steps and queries do it).
  void SyncTransforms();

  // Read-outs for tests and tools.
  int BodyCount() const;          // Rigidbody2D components in the world
  int ColliderCount() const;      // colliders in the world
  int TouchingPairCount() const;  // touching pairs (contacts and overlaps) after the last step

  // SceneSystem and TransformWatcher.
  int Order() const override { return kOrder; }
  void Simulate(float dt) override;
  void DispatchJointBreaks() override;
  void DispatchOverlaps() override;
  void DispatchContacts() override;
  void TransformChanged(Transform& transform) override;
  void LayerChanged(Transform& transform) override;

  // Registration, used by the components from their enable and disable moments.
  void Add(Rigidbody2D& body);
  void Remove(Rigidbody2D& body);
  void Add(Collider2D& collider);
  void Remove(Collider2D& collider);
  void ShapeChanged(Collider2D& collider);
  void Forget(const Collider2D& collider);  // a destroyed collider's ignore entries

  struct Impl;  // the simulation side, private to platform/physics2d
  Impl& Internal() const { return *impl_; }

 private:
  Scene& scene_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace orbitkit
