#pragma once
// A simulated 3D body. The colliders on its object and on its descendants (down to the next
// body) form one compound body; each stays a distinct collider for queries and contacts.
//
// Units: metres, kilograms, seconds; angular velocity in rad/s. The body's position and
// rotation are those of its object's origin; the centre of mass and inertia come from its
// solid colliders (mass spread by volume). Defaults: mass 1, drag 0, angular drag 0.05, gravity
// on, not kinematic, maximum angular velocity 7 rad/s.
//
// Forces: every Add* call is applied at the next simulation step, whatever the mode, so a
// velocity read right after it is unchanged. Velocity change per step:
//   Force          Δv = F·dt/m        Acceleration    Δv = a·dt
//   Impulse        Δv = J/m           VelocityChange  Δv = v
// and the same for torque, with the inertia tensor in place of the mass (Acceleration and
// VelocityChange torques ignore the inertia). Drag scales velocity by 1/(1 + drag·dt) each step,
// for any drag. A force or torque that is not finite is ignored, reported once per body; other
// settings that are not finite are refused, each with an error naming the object.
//
// A kinematic body is moved only by MovePosition / MoveRotation (or its transform) and pushes
// dynamic bodies without being pushed. MovePosition / MoveRotation take effect at the next step:
// a kinematic body travels there (touching bodies see its velocity), a dynamic one is placed
// there. Setting the transform teleports either kind at once.
//
// A body outside the world (component disabled, object inactive) keeps its settings and set
// velocities; forces added meanwhile are dropped.

#include <cmath>
#include <cstdint>
#include <vector>

#include <glm/geometric.hpp>

#include "platform/scene/component.hpp"
#include "platform/scene/math.hpp"
#include "platform/scene/type_info.hpp"

namespace orbitkit {

namespace detail3d {
struct BodyNode;
struct ColliderNode;
class World;
// What a body reads of its world to know that nothing waits to be synced (kept by the world):
// one comparison instead of a look at each list of waiting changes.
struct SyncView {
  // No layer matrix has this revision (the settings count theirs up from 0).
  static constexpr std::uint64_t kWaiting = ~std::uint64_t{0};
  // The layer matrix the world has taken in while no collider or body waits, else kWaiting.
  std::uint64_t taken = 0;
  const std::uint64_t* settingsRevision = nullptr;  // the settings' own
  bool Synced() const { return taken == *settingsRevision; }
};
// What a body outside any world reads: never synced (its pushes take the full path).
inline constexpr std::uint64_t kNoRevision = 0;
inline constexpr SyncView kOutsideWorld{SyncView::kWaiting, &kNoRevision};
}  // namespace detail3d

class Rigidbody final : public Component {
 public:
  static void Describe(TypeBuilder<Rigidbody>& t);

  // Kilograms; values below kMinimumMass are taken as kMinimumMass, above limits::kMaxMass as
  // that; a value that is not finite is refused (an error names the object).
  static constexpr float kMinimumMass = 1e-7f;
  float Mass() const { return mass_; }
  void Mass(float mass);
  // Linear and angular drag, 0 or more.
  float Drag() const { return drag_; }
  void Drag(float drag);
  float AngularDrag() const { return angularDrag_; }
  void AngularDrag(float drag);
  bool UseGravity() const { return useGravity_; }
  void UseGravity(bool use);
  bool IsKinematic() const { return isKinematic_; }
  void IsKinematic(bool kinematic);
  // Rad/s; the angular speed is clamped to it after every step.
  float MaxAngularVelocity() const { return maxAngularVelocity_; }
  void MaxAngularVelocity(float radiansPerSecond);

  // Velocity of the centre of mass (m/s) and angular velocity (rad/s), world space. Setting
  // them takes effect at once and wakes the body.
  Vec3f Velocity() const;
  void Velocity(const Vec3f& velocity);
  Vec3f AngularVelocity() const;
  void AngularVelocity(const Vec3f& radiansPerSecond);

  // The physics pose of the body's object origin (it may run ahead of the transform only
  // between a step and the write-back, which happen together).
  Vec3f Position() const;
  Quatf Rotation() const;
  Vec3f WorldCenterOfMass() const;
  void MovePosition(const Vec3f& position);
  void MoveRotation(const Quatf& rotation);

  void AddForce(const Vec3f& force, ForceApplyMode mode = ForceApplyMode::Force);
  // A force at a world point: the force, plus the torque (point - centre of mass) × force.
  // (Inline: every field pushes each body it finds with it, a finite force in mode Force, which
  // is added here while the world has nothing to sync.)
  void AddForceAtPosition(const Vec3f& force, const Vec3f& point,
                          ForceApplyMode mode = ForceApplyMode::Force) {
    if (mode == ForceApplyMode::Force && sync_->Synced()) {
      const Vec3f center(centerOfMass_[0], centerOfMass_[1], centerOfMass_[2]);
      const Vec3f torque = glm::cross(point - center, force);
      // One sum of all six: any infinite or NaN part makes it so.
      if (FiniteSum(force + torque)) [[likely]] {
        Push(force, torque);
        return;
      }
    }
    AddForceAtPositionInWorld(force, point, mode);
  }
  void AddTorque(const Vec3f& torque, ForceApplyMode mode = ForceApplyMode::Force);
  // A push away from `centre` lowered by `upwardsModifier` along world up, toward the centre of
  // mass, of `force` × (1 - distance / radius) where distance is from `centre` to the centre of
  // mass; nothing at or beyond the radius. A radius of 0 or less gives the full force at any
  // distance. A body exactly at the (lowered) centre gets no push. No torque.
  void AddExplosionForce(float force, const Vec3f& centre, float radius,
                         float upwardsModifier = 0.0f, ForceApplyMode mode = ForceApplyMode::Force);

  bool IsSleeping() const;
  void WakeUp();

  // The world's record of this body while it is in the world (engine use).
  detail3d::BodyNode* Node() const { return node_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld3D;
  friend class detail3d::World;
  friend struct detail3d::BodyNode;
  // A sum of finite numbers is finite unless it overflows: a quick test for the common case.
  static bool FiniteSum(const Vec3f& v) { return std::isfinite(v.x + v.y + v.z); }
  // Adds to the pushes in mode Force since the last step (the world takes them in before it).
  void Push(const Vec3f& force, const Vec3f& torque) {
    pushForce_ += force;
    pushTorque_ += torque;
    if (!pushed_) Pushed();
  }
  void PushForce(const Vec3f& force) {
    pushForce_ += force;
    if (!pushed_) Pushed();
  }
  void PushTorque(const Vec3f& torque) {
    pushTorque_ += torque;
    if (!pushed_) Pushed();
  }
  void Pushed();  // the first push since the last step: the world lists the body
  void AddForceAtPositionInWorld(const Vec3f& force, const Vec3f& point, ForceApplyMode mode);
  void DropPushes() {
    pushForce_ = pushTorque_ = Vec3f(0.0f);
    pushed_ = false;
  }

  // What a push reads and writes, first (kept by the world while the body is in it).
  detail3d::BodyNode* node_ = nullptr;
  const detail3d::SyncView* sync_ = &detail3d::kOutsideWorld;
  const float* centerOfMass_ = nullptr;  // x, y, z of the simulated centre of mass
  Vec3f pushForce_{0.0f}, pushTorque_{0.0f};
  bool pushed_ = false;
  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  float maxAngularVelocity_ = 7.0f;
  // Run-time state kept while the body is outside the world.
  Vec3f velocity_{0.0f};
  Vec3f angularVelocity_{0.0f};
};

}  // namespace orbitkit
