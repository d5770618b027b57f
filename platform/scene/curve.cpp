/*
 * Evaluates a keyed curve by finding the two keys around a time and blending them with a cubic.
 * Keys stay in the order given, so each evaluation scans them all.
 */
#include "platform/scene/curve.hpp"

#include <cmath>

namespace orbitkit {

void Keyframe::Describe(TypeBuilder<Keyframe>& t) {
  t.Name("Keyframe");
  t.Field("time", &Keyframe::time);
  t.Field("value", &Keyframe::value);
  t.Field("inTangent", &Keyframe::inTangent);
  t.Field("outTangent", &Keyframe::outTangent);
}

void AnimationCurve::Describe(TypeBuilder<AnimationCurve>& t) {
  t.Name("AnimationCurve");
  t.Field("keys", &AnimationCurve::keys_);
}

AnimationCurve AnimationCurve::Linear(float time0, float value0, float time1, float value1) {
  // Two keys at one time have no slope; 0 avoids dividing by zero.
  const float slope = time1 != time0 ? (value1 - value0) / (time1 - time0) : 0.0f;
  return AnimationCurve(
      {Keyframe{time0, value0, slope, slope}, Keyframe{time1, value1, slope, slope}});
}

std::int32_t AnimationCurve::AddKey(const Keyframe& key) {
  keys_.push_back(key);
  return Length() - 1;
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  // The last key at or before `time` and the first after it, in one pass (keys may be unsorted).
  const Keyframe* before = nullptr;
  const Keyframe* after = nullptr;
  const Keyframe* first = &keys_.front();
  for (const Keyframe& k : keys_) {
    if (k.time < first->time) first = &k;
    if (k.time <= time) {
      // At equal times >= takes the later stored key, while < below keeps the earlier one: with
      // values 3 then 7 at time 1, the curve approaches 3 and reads 7 at 1.
      if (before == nullptr || k.time >= before->time) before = &k;
    } else if (after == nullptr || k.time < after->time) {
      after = &k;
    }
  }
  if (before == nullptr) return first->value;
  if (after == nullptr) return before->value;
  const float span = after->time - before->time;
  const float m0 = before->outTangent * span;
  const float m1 = after->inTangent * span;
  // Infinite tangents must leave here, as infinity times a zero weight gives NaN.
  if (!std::isfinite(m0) || !std::isfinite(m1)) return before->value;
  const float s = (time - before->time) / span;
  const float s2 = s * s, s3 = s2 * s;
  // From (0, 0) to (2, 4) with slopes of 2, time 1 gives s = 0.5 and m0 = m1 = 4, so 0 + 0.5 + 2 -
  // 0.5 = 2.
  return (2 * s3 - 3 * s2 + 1) * before->value + (s3 - 2 * s2 + s) * m0 +
         (-2 * s3 + 3 * s2) * after->value + (s3 - s2) * m1;
}

}  // namespace orbitkit
