/*
 * Measures a distance each frame, looks it up on a curve and writes the result as a field's power.
 * The distance is stored before the curve and the field are checked, so Distance() stays current
 * even when no power is written.
 */
#include "demo/gravity/vrell_pivot.hpp"

#include <glm/geometric.hpp>

#include "platform/render/camera.hpp"
#include "platform/scene/game_object.hpp"

namespace Vrellmoor {

void Vrell_Pivot::CustomAnimationCurveObject::Describe(
    orbitkit::TypeBuilder<CustomAnimationCurveObject>& t) {
  t.Name("Vrell_Pivot.CustomAnimationCurveObject");
  t.Field("animationCurve", &CustomAnimationCurveObject::animationCurve);
  t.Field("minTime", &CustomAnimationCurveObject::minTime);
  t.Field("maxTime", &CustomAnimationCurveObject::maxTime);
  t.Field("minValue", &CustomAnimationCurveObject::minValue);
  t.Field("maxValue", &CustomAnimationCurveObject::maxValue);
}

void Vrell_Pivot::Describe(orbitkit::TypeBuilder<Vrell_Pivot>& t) {
  t.Name("Vrell_Pivot");
  // Asks for a Follow, while OnFirstFrame looks it up through its base, FollowBase.
  t.Requires<Follow>();
  t.Field("vrell", &Vrell_Pivot::vrell);
  t.Field("forceByDistance", &Vrell_Pivot::forceByDistance);
  t.Setter("_vrell", &Vrell_Pivot::vrell);
  t.Setter("Distance", &Vrell_Pivot::distance);
}

// Leaves `measured` untouched when it returns false; OnFrame relies on this to keep the last
// distance.
bool Vrell_Pivot::MeasureDistance(float& measured) const {
  const orbitkit::Vec3f own = GetTransform().Position();
  switch (follow->_targetType()) {
    case FollowBase::TargetType::Transform:
      if (!follow->TargetTransform()) return false;
      measured = glm::distance(own, follow->TargetTransform()->Position());
      return true;
    case FollowBase::TargetType::Vector:
      measured = glm::distance(own, follow->TargetVector());
      return true;
    case FollowBase::TargetType::MainCamera: {
      const orbitkit::Ref<orbitkit::Camera> camera = orbitkit::Camera::Main();
      if (!camera) return false;
      measured = glm::distance(own, camera->GetTransform().Position());
      return true;
    }
  }
  return false;
}

void Vrell_Pivot::OnFrame() {
  if (!follow) {
    missing.Report(*this, "no Vrellmoor.Follow on its object");
    return;
  }
  MeasureDistance(distance);
  const orbitkit::AnimationCurve& curve = forceByDistance._animationCurve();
  // An empty curve leaves the field's power as it is. This comes before the field check, so a
  // pivot with neither reports nothing.
  if (curve.Length() < 1) return;
  if (!vrell) {
    missing.Report(*this, "no vrell to drive");
    return;
  }
  // On the default line from (0, 0) to (1, 1), a distance of 0.25 gives a power of 0.25.
  vrell->ForcePower(curve.Evaluate(distance));
}

}  // namespace Vrellmoor
