#pragma once
// The settings records of a gravity field, one per concern. The 3D field `Vrell` and its 2D
// twin share the transform, event, drawing and memory records; each has its own force-position
// record (the same design over its collider kind); the force-type record is the 3D field's only.
//
// Records hold stored values and nothing else: no accessor validates or clamps, and no record
// refers back to the field that owns it. Each field has a get and a set accessor named after it
// with a capital first letter. Fields named `toggle...` are inspector fold flags, never read at
// run time. Every field is stored with the scene except `drawGravityForceGizmos`.

#include <cstdint>
#include <string>
#include <vector>

#include "gravity/gravity_dims.hpp"
#include "platform/render/material.hpp"
#include "platform/scene/math.hpp"
#include "platform/scene/transform.hpp"
#include "platform/scene/type_info.hpp"

namespace Vrellmoor {

// Where a field's force originates.
enum class ForcePosition : std::int32_t {
  ThisTransform = 0,    // the field's own position
  ClosestCollider = 1,  // the nearest point of the listed colliders
};
constexpr auto EnumEntries(ForcePosition) {
  using E = ForcePosition;
  return std::array{orbitkit::EnumEntry<E>{E::ThisTransform, "ThisTransform"},
                    orbitkit::EnumEntry<E>{E::ClosestCollider, "ClosestCollider"}};
}

// Overrides of the field object's position and rotation, applied by the field every late frame
// while it is enabled.
class TransformProperties {
 public:
  bool ToggleTransformProperties() const { return toggleTransformProperties; }
  void ToggleTransformProperties(bool value) { toggleTransformProperties = value; }
  bool OverridePosition() const { return overridePosition; }
  void OverridePosition(bool value) { overridePosition = value; }
  bool LocalPosition() const { return localPosition; }
  void LocalPosition(bool value) { localPosition = value; }
  orbitkit::Vec3f PositionValue() const { return positionValue; }
  void PositionValue(orbitkit::Vec3f value) { positionValue = value; }
  bool OverrideRotation() const { return overrideRotation; }
  void OverrideRotation(bool value) { overrideRotation = value; }
  bool LocalRotation() const { return localRotation; }
  void LocalRotation(bool value) { localRotation = value; }
  // Euler angles in degrees.
  orbitkit::Vec3f RotationValue() const { return rotationValue; }
  void RotationValue(orbitkit::Vec3f value) { rotationValue = value; }

  // Pins `transform`: the position override first (local or world), then the rotation override
  // (local or world); the scale is never touched. Each runs only while its switch is on.
  void ValidateTransform(orbitkit::Transform& transform) const;

  static void Describe(orbitkit::TypeBuilder<TransformProperties>& t);

 private:
  bool toggleTransformProperties = false;
  bool overridePosition = false;
  bool localPosition = false;
  orbitkit::Vec3f positionValue{0.0f};
  bool overrideRotation = false;
  bool localRotation = false;
  orbitkit::Vec3f rotationValue{0.0f};
};

// Where the force originates: the field's position, or the closest point of a list of colliders
// raised by a height offset. `D` (gravity_dims.hpp) picks the collider kind (3D or 2D).
template <class D>
class ForcePositionRecord {
 public:
  using ColliderType = typename D::Collider;

  bool ToggleForcePositionProperties() const { return toggleForcePositionProperties; }
  void ToggleForcePositionProperties(bool value) { toggleForcePositionProperties = value; }
  Vrellmoor::ForcePosition ForcePosition() const { return forcePosition; }
  void ForcePosition(Vrellmoor::ForcePosition value) { forcePosition = value; }
  // The list always exists; it may be empty.
  std::vector<orbitkit::Ref<ColliderType>>& ClosestColliders() { return closestColliders; }
  const std::vector<orbitkit::Ref<ColliderType>>& ClosestColliders() const {
    return closestColliders;
  }
  void ClosestColliders(std::vector<orbitkit::Ref<ColliderType>> value) {
    closestColliders = std::move(value);
  }
  bool UseEffectedClosestPoint() const { return useEffectedClosestPoint; }
  void UseEffectedClosestPoint(bool value) { useEffectedClosestPoint = value; }
  float HeightOffset() const { return heightOffset; }
  void HeightOffset(float value) { heightOffset = value; }

  static void Describe(orbitkit::TypeBuilder<ForcePositionRecord>& t) {
    t.Name("Vrellmoor.Vrell" + std::string(D::kSuffix) + ".ForcePositionProperties");
    t.Field("toggleForcePositionProperties", &ForcePositionRecord::toggleForcePositionProperties);
    t.Field("forcePosition", &ForcePositionRecord::forcePosition);
    t.Field("closestColliders", &ForcePositionRecord::closestColliders);
    t.Field("useEffectedClosestPoint", &ForcePositionRecord::useEffectedClosestPoint);
    t.Field("heightOffset", &ForcePositionRecord::heightOffset);
  }

 private:
  bool toggleForcePositionProperties = false;
  Vrellmoor::ForcePosition forcePosition = Vrellmoor::ForcePosition::ThisTransform;
  std::vector<orbitkit::Ref<ColliderType>> closestColliders;
  bool useEffectedClosestPoint = false;
  float heightOffset = 0.0f;
};

// Extra parameters of the 3D explosion and torque laws.
class ForceTypeProperties {
 public:
  float ExplosionForceUpwardsModifier() const { return explosionForceUpwardsModifier; }
  void ExplosionForceUpwardsModifier(float value) { explosionForceUpwardsModifier = value; }
  // Rad/s; set on the body before the Torque and AngularVelocity laws act.
  float TorqueMaxAngularVelocity() const { return torqueMaxAngularVelocity; }
  void TorqueMaxAngularVelocity(float value) { torqueMaxAngularVelocity = value; }

  static void Describe(orbitkit::TypeBuilder<ForceTypeProperties>& t);

 private:
  float explosionForceUpwardsModifier = 0.0f;
  float torqueMaxAngularVelocity = 7.0f;
};

// Whether each body a field acts on is announced by the static event and by the message.
class EventProperties {
 public:
  bool ToggleEventProperties() const { return toggleEventProperties; }
  void ToggleEventProperties(bool value) { toggleEventProperties = value; }
  bool EnableEvents() const { return enableEvents; }
  void EnableEvents(bool value) { enableEvents = value; }
  bool EnableSendMessage() const { return enableSendMessage; }
  void EnableSendMessage(bool value) { enableSendMessage = value; }

  static void Describe(orbitkit::TypeBuilder<EventProperties>& t);

 private:
  bool toggleEventProperties = false;
  bool enableEvents = true;
  bool enableSendMessage = false;
};

// The run-time line display and the editor gizmo switches.
class DrawGravityProperties {
 public:
  bool DrawGravityForce() const { return drawGravityForce; }
  void DrawGravityForce(bool value) { drawGravityForce = value; }
  // Line width in metres.
  float Thickness() const { return thickness; }
  void Thickness(float value) { thickness = value; }
  orbitkit::Ref<orbitkit::Material> GravityLineMaterial() const { return gravityLineMaterial; }
  void GravityLineMaterial(orbitkit::Ref<orbitkit::Material> value) { gravityLineMaterial = value; }
  bool DrawGizmo() const { return drawGizmo; }
  void DrawGizmo(bool value) { drawGizmo = value; }
  // Not stored: every loaded field starts with it on.
  bool DrawGravityForceGizmos() const { return drawGravityForceGizmos; }
  void DrawGravityForceGizmos(bool value) { drawGravityForceGizmos = value; }

  static void Describe(orbitkit::TypeBuilder<DrawGravityProperties>& t);

 private:
  bool drawGravityForce = false;
  float thickness = 0.05f;
  orbitkit::Ref<orbitkit::Material> gravityLineMaterial;
  bool drawGizmo = true;
  bool drawGravityForceGizmos = true;
};

// The query layer mask and the buffer-filling queries. The buffers are made with these sizes
// once (see the field); later size changes do not resize them.
class MemoryProperties {
 public:
  orbitkit::LayerBits ColliderLayerMask() const { return colliderLayerMask; }
  void ColliderLayerMask(orbitkit::LayerBits value) { colliderLayerMask = value; }
  bool ToggleMemoryProperties() const { return toggleMemoryProperties; }
  void ToggleMemoryProperties(bool value) { toggleMemoryProperties = value; }
  bool SeeColliders() const { return seeColliders; }
  void SeeColliders(bool value) { seeColliders = value; }
  bool SeeRaycastHits() const { return seeRaycastHits; }
  void SeeRaycastHits(bool value) { seeRaycastHits = value; }
  bool NonAllocPhysics() const { return nonAllocPhysics; }
  void NonAllocPhysics(bool value) { nonAllocPhysics = value; }
  std::int32_t ColliderBuffer() const { return colliderBuffer; }
  void ColliderBuffer(std::int32_t value) { colliderBuffer = value; }
  std::int32_t RaycastHitBuffer() const { return raycastHitBuffer; }
  void RaycastHitBuffer(std::int32_t value) { raycastHitBuffer = value; }

  static void Describe(orbitkit::TypeBuilder<MemoryProperties>& t);

 private:
  orbitkit::LayerBits colliderLayerMask = orbitkit::kAllLayers;
  bool toggleMemoryProperties = false;
  bool seeColliders = false;
  bool seeRaycastHits = false;
  bool nonAllocPhysics = false;
  std::int32_t colliderBuffer = 100;
  std::int32_t raycastHitBuffer = 100;
};

}  // namespace Vrellmoor
