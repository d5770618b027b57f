#pragma once
// Vrell_Pivot: drives a gravity field's power from the distance between its object and the
// target of the Vrellmoor.Follow beside it (required), through a curve of power by distance.
//
// Moments:
//   first frame  finds the follow component on its object;
//   frame        measures the distance to the follow's target point without any offset: the
//                target transform's position (unset: the last distance is kept), the target
//                vector, or the main camera's position (none: kept); then, when the curve has a
//                key, `vrell`'s power becomes the curve's value at that distance.
// The record's bounds (`minTime` .. `maxValue`) are for editing and are not used here. A new
// pivot's curve is the straight line from (0, 0) to (1, 1). Without a follow component or with
// no field to drive, the frame is skipped with one error.

#include "demo/gravity/follow.hpp"
#include "demo/kit_log.hpp"
#include "gravity/vrell.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/curve.hpp"
#include "platform/scene/type_info.hpp"

namespace Vrellmoor {

class Vrell_Pivot final : public orbitkit::Behaviour {
 public:
  class CustomAnimationCurveObject {
   public:
    orbitkit::AnimationCurve& _animationCurve() { return animationCurve; }
    const orbitkit::AnimationCurve& _animationCurve() const { return animationCurve; }
    void _animationCurve(orbitkit::AnimationCurve value) { animationCurve = std::move(value); }
    float MinTime() const { return minTime; }
    void MinTime(float value) { minTime = value; }
    float MaxTime() const { return maxTime; }
    void MaxTime(float value) { maxTime = value; }
    float MinValue() const { return minValue; }
    void MinValue(float value) { minValue = value; }
    float MaxValue() const { return maxValue; }
    void MaxValue(float value) { maxValue = value; }
    static void Describe(orbitkit::TypeBuilder<CustomAnimationCurveObject>& t);

   private:
    orbitkit::AnimationCurve animationCurve = orbitkit::AnimationCurve::Linear(0, 0, 1, 1);
    float minTime = 0.0f;
    float maxTime = 1.0f;
    float minValue = 0.0f;
    float maxValue = 1.0f;
  };

  static void Describe(orbitkit::TypeBuilder<Vrell_Pivot>& t);

  orbitkit::Ref<Vrell> _vrell() const { return vrell; }
  void _vrell(orbitkit::Ref<Vrell> value) { vrell = value; }
  CustomAnimationCurveObject& ForceByDistance() { return forceByDistance; }
  void ForceByDistance(CustomAnimationCurveObject value) { forceByDistance = std::move(value); }
  float Distance() const { return distance; }
  void Distance(float value) { distance = value; }

  void OnFirstFrame() override { follow = GetComponent<FollowBase>(); }
  void OnFrame() override;

 private:
  // The distance to the follow's target point, or false when it has none this frame.
  bool MeasureDistance(float& measured) const;

  orbitkit::Ref<Vrell> vrell;
  CustomAnimationCurveObject forceByDistance;
  // Run-time state.
  orbitkit::Ref<FollowBase> follow;
  float distance = 0.0f;
  orbitkit::demo::MissingPieces missing;
};

}  // namespace Vrellmoor
