#include "gravity/field_records.hpp"

namespace Vrellmoor {

using orbitkit::TypeBuilder;
using orbitkit::Vec3f;

void TransformProperties::ValidateTransform(orbitkit::Transform& transform) const {
  if (overridePosition) {
    if (localPosition)
      transform.LocalPosition(positionValue);
    else
      transform.Position(positionValue);
  }
  if (overrideRotation) {
    const Vec3f radians{rotationValue.x * orbitkit::kDegToRad,
                        rotationValue.y * orbitkit::kDegToRad,
                        rotationValue.z * orbitkit::kDegToRad};
    const orbitkit::Quatf rotation = orbitkit::FromEulerRadians(radians);
    if (localRotation)
      transform.LocalRotation(rotation);
    else
      transform.Rotation(rotation);
  }
}

void TransformProperties::Describe(TypeBuilder<TransformProperties>& t) {
  t.Name("Vrellmoor.Vrell.TransformProperties");
  t.Field("toggleTransformProperties", &TransformProperties::toggleTransformProperties);
  t.Field("overridePosition", &TransformProperties::overridePosition);
  t.Field("localPosition", &TransformProperties::localPosition);
  t.Field("positionValue", &TransformProperties::positionValue);
  t.Field("overrideRotation", &TransformProperties::overrideRotation);
  t.Field("localRotation", &TransformProperties::localRotation);
  t.Field("rotationValue", &TransformProperties::rotationValue);
}

void ForceTypeProperties::Describe(TypeBuilder<ForceTypeProperties>& t) {
  t.Name("Vrellmoor.Vrell.ForceTypeProperties");
  t.Field("explosionForceUpwardsModifier", &ForceTypeProperties::explosionForceUpwardsModifier);
  t.Field("torqueMaxAngularVelocity", &ForceTypeProperties::torqueMaxAngularVelocity);
}

void EventProperties::Describe(TypeBuilder<EventProperties>& t) {
  t.Name("Vrellmoor.Vrell.EventProperties");
  t.Field("toggleEventProperties", &EventProperties::toggleEventProperties);
  t.Field("enableEvents", &EventProperties::enableEvents);
  t.Field("enableSendMessage", &EventProperties::enableSendMessage);
}

void DrawGravityProperties::Describe(TypeBuilder<DrawGravityProperties>& t) {
  t.Name("Vrellmoor.Vrell.DrawGravityProperties");
  t.Field("drawGravityForce", &DrawGravityProperties::drawGravityForce);
  t.Field("thickness", &DrawGravityProperties::thickness);
  t.Field("gravityLineMaterial", &DrawGravityProperties::gravityLineMaterial);
  t.Field("drawGizmo", &DrawGravityProperties::drawGizmo);
  // drawGravityForceGizmos is editor state: not stored.
}

void MemoryProperties::Describe(TypeBuilder<MemoryProperties>& t) {
  t.Name("Vrellmoor.Vrell.MemoryProperties");
  t.Field("colliderLayerMask", &MemoryProperties::colliderLayerMask);
  t.Field("toggleMemoryProperties", &MemoryProperties::toggleMemoryProperties);
  t.Field("seeColliders", &MemoryProperties::seeColliders);
  t.Field("seeRaycastHits", &MemoryProperties::seeRaycastHits);
  t.Field("nonAllocPhysics", &MemoryProperties::nonAllocPhysics);
  t.Field("colliderBuffer", &MemoryProperties::colliderBuffer);
  t.Field("raycastHitBuffer", &MemoryProperties::raycastHitBuffer);
}

}  // namespace Vrellmoor
