#pragma once
// Vrell_Pulse: a companion that makes its gravity field breathe. Every frame it moves the field's
// `size` (for a box field, each half extent of `boxSize` on its own) toward a maximum at
// `speed` per second, turns, moves it toward a minimum, turns again, and so on.
//
// Moments:
//   first frame  finds the field on its object; with `pulse` on, sets the field's `size` to
//                `minSize` (the box stays as it is) and makes every value start by growing;
//   frame        while the field's `enable` and `pulse` are both on, one pulse step.
// One pulse step, for each pulsed value s with its own direction flag: growing and s at most the
// maximum: s grows by speed·dt; growing and s above it: the flag turns, s rests this frame; and
// the same the other way round at the minimum. The turning test comes before the step, so a value
// overshoots each turning point by up to one step and then rests for one frame. The direction
// flags start false (shrinking) and keep their values while the pulse is held.
// The field picks the new values up at its next physics step. Constant work, no allocation.
//
// Written once over the dimension (gravity_dims.hpp): `Vrell_Pulse` serves the 3D field
// (three box axes); `Vrell_Pulse2D` serves the 2D field (two box axes, its box shape being
// `Shape2D::Box`).

#include <array>
#include <string>

#include "gravity/gravity_dims.hpp"
#include "gravity/vrell.hpp"
#include "gravity/vrell2d.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/time.hpp"
#include "platform/scene/type_info.hpp"

namespace Vrellmoor {

// The pulse settings: the turning points of `size` and of each axis of `boxSize`, and the rate.
template <class D>
class PulseRecord {
 public:
  using BoxSize = typename D::Vec;

  // The pulse runs only while true.
  bool Pulse() const { return pulse; }
  void Pulse(bool value) { pulse = value; }
  // Change of `size`, or of each box axis, per second.
  float Speed() const { return speed; }
  void Speed(float value) { speed = value; }
  float MinSize() const { return minSize; }
  void MinSize(float value) { minSize = value; }
  float MaxSize() const { return maxSize; }
  void MaxSize(float value) { maxSize = value; }
  BoxSize MinBoxSize() const { return minBoxSize; }
  void MinBoxSize(BoxSize value) { minBoxSize = value; }
  BoxSize MaxBoxSize() const { return maxBoxSize; }
  void MaxBoxSize(BoxSize value) { maxBoxSize = value; }

  static void Describe(orbitkit::TypeBuilder<PulseRecord>& t) {
    t.Name("Vrellmoor.Vrell_Pulse" + std::string(D::kSuffix) + ".PulseProperties");
    t.Field("pulse", &PulseRecord::pulse);
    t.Field("speed", &PulseRecord::speed);
    t.Field("minSize", &PulseRecord::minSize);
    t.Field("maxSize", &PulseRecord::maxSize);
    t.Field("minBoxSize", &PulseRecord::minBoxSize);
    t.Field("maxBoxSize", &PulseRecord::maxBoxSize);
  }

 private:
  bool pulse = true;
  float speed = 10.0f;
  float minSize = 1.0f;
  float maxSize = 5.0f;
  BoxSize minBoxSize{1.0f};
  BoxSize maxBoxSize{5.0f};
};

template <class D>
class PulseCompanion final : public orbitkit::Behaviour {
 public:
  using FieldType = typename D::Field;
  using PulseProperties = PulseRecord<D>;
  static constexpr int kBoxAxes = D::kAxes;

  static void Describe(orbitkit::TypeBuilder<PulseCompanion>& t) {
    t.Name("Vrellmoor.Vrell_Pulse" + std::string(D::kSuffix));
    t.template Requires<FieldType>();
    t.Field("pulseProperties", &PulseCompanion::pulseProperties);
  }

  PulseProperties& _pulseProperties() { return pulseProperties; }
  const PulseProperties& _pulseProperties() const { return pulseProperties; }
  void _pulseProperties(PulseProperties value) { pulseProperties = value; }

  // Read-outs of the direction flags (true: growing): `size`, and box axis 0 (x), 1 (y), ...
  bool PulsePositive() const { return pulse_Positive; }
  bool PulsePositiveBox(int axis) const { return pulse_PositiveBox.at(axis); }

  void OnFirstFrame() override {
    vrell = GetComponent<FieldType>();
    if (vrell == nullptr || !pulseProperties.Pulse()) return;
    vrell->Size(pulseProperties.MinSize());
    pulse_Positive = true;
    pulse_PositiveBox.fill(true);
  }
  void OnFrame() override {
    if (vrell == nullptr) return;
    if (vrell->Enable() && pulseProperties.Pulse()) CalculatePulse();
  }

 private:
  void CalculatePulse() {
    if (!pulseProperties.Pulse()) return;
    if (D::IsBox(*vrell))
      CalculatePulseByBoxSize();
    else
      CalculatePulseBySize();
  }
  void CalculatePulseBySize() {
    float size = vrell->Size();
    PulseStep(size, pulse_Positive, pulseProperties.MinSize(), pulseProperties.MaxSize());
    vrell->Size(size);
  }
  void CalculatePulseByBoxSize() {
    auto box = vrell->BoxSize();
    const auto min = pulseProperties.MinBoxSize();
    const auto max = pulseProperties.MaxBoxSize();
    for (int axis = 0; axis < kBoxAxes; ++axis)
      PulseStep(box[axis], pulse_PositiveBox[axis], min[axis], max[axis]);
    vrell->BoxSize(box);
  }
  // One step of one value: grow or shrink it, or turn its direction and leave it this frame.
  void PulseStep(float& value, bool& growing, float min, float max) const {
    const float step = pulseProperties.Speed() * orbitkit::Time::Get().DeltaTime();
    if (growing) {
      if (value <= max)
        value += step;
      else
        growing = false;
    } else {
      if (value >= min)
        value -= step;
      else
        growing = true;
    }
  }

  PulseProperties pulseProperties;
  orbitkit::Ref<FieldType> vrell;  // the field on the same object, from the first frame on
  bool pulse_Positive = false;
  std::array<bool, kBoxAxes> pulse_PositiveBox{};  // x, y (and z)
};

using Vrell_Pulse = PulseCompanion<Gravity3D>;
using Vrell_Pulse2D = PulseCompanion<Gravity2D>;

}  // namespace Vrellmoor
