#pragma once
// A curve of values over time, stored with the component that owns it: keys of (time, value)
// with the slopes at which the curve leaves and reaches them.
//
// Between two neighbouring keys (by time) the curve is the cubic Hermite spline of their values
// and of the first key's outTangent and the second key's inTangent (slopes in value per unit of
// time); before the first key and after the last it holds their values. An infinite tangent
// holds the earlier key's value up to the next key (a step). An empty curve evaluates to 0. Keys
// may be stored in any order; two keys at one time make a jump there (the later key in storage
// order wins at that time).

#include <cstdint>
#include <vector>

#include "platform/scene/type_info.hpp"

namespace orbitkit {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;

  static void Describe(TypeBuilder<Keyframe>& t);
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {}
  // The straight line from (time0, value0) to (time1, value1), both keys sloped along it.
  static AnimationCurve Linear(float time0, float value0, float time1, float value1);

  float Evaluate(float time) const;
  // The number of keys.
  std::int32_t Length() const { return static_cast<std::int32_t>(keys_.size()); }
  const std::vector<Keyframe>& Keys() const { return keys_; }
  // Adds a key and returns its index in storage order.
  std::int32_t AddKey(const Keyframe& key);
  void Keys(std::vector<Keyframe> keys) { keys_ = std::move(keys); }

  static void Describe(TypeBuilder<AnimationCurve>& t);

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace orbitkit
