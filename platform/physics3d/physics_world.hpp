#pragma once
// The 3D physics world of one scene, on Bullet: made on first use by
// scene.System<PhysicsWorld3D>(), it owns the simulation, mirrors bodies and colliders, answers
// queries and raises contact and overlap moments.
//
// Transform sync: the transforms of objects carrying bodies or colliders have watch bit 0; a
// change marks the affected records dirty, and dirty records (only those) are brought into the
// simulation before each step and before each query. After a step, moved bodies write their
// pose back with Transform::SetWorldPoseFrom, which the world is not told about.
//
// Per step (Simulate): dirty records are synced; moves, forces, gravity and drag are applied;
// the velocities of bodies are saved (the relative velocity of contact reports); Bullet steps;
// moved bodies write back; the touching pairs are compared with the last step's. Then
// DispatchOverlaps and DispatchContacts raise begin, stay and end moments, in that order, on the
// behaviours of the collider's object and of its body's object (active objects, enabled or
// not). Moments are collected before any is raised, so a moment may add, remove or destroy
// bodies, colliders and objects freely.
//
// A pair touches when Bullet's persistent contact points come within kContactOffset; trigger
// pairs overlap likewise. Pairs between two static colliders (or a static and a kinematic one)
// are never considered, triggers excepted: a trigger pairs with anything that has a body, and a
// body's trigger with static colliders too. Colliders of one body never pair with each other.
// Filters (layer matrix, ignored pairs, an object's layer) apply from the next step; changing
// one drops the cached contacts it concerns, and bodies resting on something that goes away or
// stops touching them wake up.
//
// An end moment is raised only while both colliders still exist; its report has no contact
// points. A body's trigger colliders follow it but take no part in its mass.

#include <memory>
#include <span>
#include <vector>

#include "platform/physics3d/physics_types.hpp"
#include "platform/scene/scene.hpp"

namespace orbitkit {

class Collider;
class Rigidbody;
namespace detail3d {
class World;
}

class PhysicsWorld3D final : public SceneSystem, public TransformWatcher {
 public:
  static constexpr int kOrder = 100;
  static constexpr std::uint8_t kWatchBit = 1u << 0;
  // Distance within which two shapes count as touching (metres).
  static constexpr float kContactOffset = 0.01f;

  explicit PhysicsWorld3D(Scene& scene);
  ~PhysicsWorld3D() override;

  int Order() const override { return kOrder; }
  void Simulate(float dt) override;
  void SceneClosing() override;
  void DispatchJointBreaks() override;  // see joint.hpp
  void DispatchOverlaps() override;
  void DispatchContacts() override;
  void TransformChanged(Transform& transform) override;
  void LayerChanged(Transform& transform) override;

  // Queries (see physics.hpp for their rules). The span forms return the count written.
  void OverlapSphere(const Vec3f& center, float radius, LayerBits mask, QueryTriggerInteraction q,
                     std::vector<Ref<Collider>>& out);
  int OverlapSphere(const Vec3f& center, float radius, LayerBits mask, QueryTriggerInteraction q,
                    std::span<Ref<Collider>> out);
  void OverlapBox(const Vec3f& center, const Vec3f& halfExtents, const Quatf& rotation,
                  LayerBits mask, QueryTriggerInteraction q, std::vector<Ref<Collider>>& out);
  int OverlapBox(const Vec3f& center, const Vec3f& halfExtents, const Quatf& rotation,
                 LayerBits mask, QueryTriggerInteraction q, std::span<Ref<Collider>> out);
  void RaycastAll(const Vec3f& origin, const Vec3f& direction, float maxDistance, LayerBits mask,
                  QueryTriggerInteraction q, std::vector<RayHit3D>& out);
  int RaycastAll(const Vec3f& origin, const Vec3f& direction, float maxDistance, LayerBits mask,
                 QueryTriggerInteraction q, std::span<RayHit3D> out);
  bool Raycast(const Vec3f& origin, const Vec3f& direction, float maxDistance, LayerBits mask,
               QueryTriggerInteraction q, RayHit3D& hit);
  void CapsuleCastAll(const Vec3f& point1, const Vec3f& point2, float radius,
                      const Vec3f& direction, float maxDistance, LayerBits mask,
                      QueryTriggerInteraction q, std::vector<RayHit3D>& out);
  int CapsuleCastAll(const Vec3f& point1, const Vec3f& point2, float radius, const Vec3f& direction,
                     float maxDistance, LayerBits mask, QueryTriggerInteraction q,
                     std::span<RayHit3D> out);

  void IgnoreCollision(Collider& a, Collider& b, bool ignore);
  bool GetIgnoreCollision(const Collider& a, const Collider& b) const;

  // Number of bodies and of colliders in the world.
  std::size_t BodyCount() const;
  std::size_t ColliderCount() const;

  // Engine use: components entering and leaving the world, and their changes.
  void Add(Rigidbody& body);
  void Remove(Rigidbody& body);
  void BodySettingsChanged(Rigidbody& body);
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void ColliderChanged(Collider& collider);
  void Forget(Collider& collider);  // destroyed: drop its ignore entries
  // Brings dirty records into the simulation (done before steps and queries).
  void Sync();
  detail3d::World& Internals() { return *impl_; }

 private:
  std::unique_ptr<detail3d::World> impl_;
};

}  // namespace orbitkit
