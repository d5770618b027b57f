#pragma once
// Vrell_HoverTrigger: sets a gravity field's power from the distance d to what a ray from its
// object hits, so that the field pushes hardest close by, not at all at `hoverDistance`, and
// pulls beyond it:
//   power = forcePower · (hoverDistance − d) / hoverDistance
// With the defaults: 30 at d = 0, 0 at d = 3, −70 at the end of the 10-unit ray. Nothing hit
// (3D: or a hit at exactly `maxDistance`) gives 0.
//
// Moments:
//   frame  casts the ray from the object along its forward axis, `maxDistance` long, on
//          `layerMask`'s layers, and writes the field's `forcePower`.
// The field (`vrell`) is any field set in scene data, on this object or another. Without one the
// companion does nothing and says so once in the log. A `hoverDistance` of 0 would make the
// power infinite: the field then gets 0, and the log says so once. No state is kept between
// frames; disabled, the companion leaves the field as last written.
//
// Written once over the dimension (gravity_dims.hpp): `Vrell_HoverTrigger` drives a 3D
// field; `Vrell_HoverTrigger2D` drives a 2D field, with its ray along the object's right axis in
// the plane, d the plane distance from the object to the hit point, and every hit counting (also
// one at exactly `maxDistance`).

#include <string>

#include "gravity/gravity_dims.hpp"
#include "gravity/vrell.hpp"
#include "gravity/vrell2d.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/log.hpp"
#include "platform/scene/type_info.hpp"

namespace Vrellmoor {

template <class D>
class HoverTriggerCompanion final : public orbitkit::Behaviour {
 public:
  using FieldType = typename D::Field;

  static void Describe(orbitkit::TypeBuilder<HoverTriggerCompanion>& t) {
    t.Name("Vrellmoor.Vrell_HoverTrigger" + std::string(D::kSuffix));
    t.Field("vrell", &HoverTriggerCompanion::vrell);
    t.Field("forcePower", &HoverTriggerCompanion::forcePower);
    t.Field("hoverDistance", &HoverTriggerCompanion::hoverDistance);
    t.Field("maxDistance", &HoverTriggerCompanion::maxDistance);
    t.Field("layerMask", &HoverTriggerCompanion::layerMask);
  }

  // The field whose `forcePower` is driven.
  orbitkit::Ref<FieldType> Vrell() const { return vrell; }
  void Vrell(orbitkit::Ref<FieldType> value) { vrell = value; }
  // Power given to the field for a hit at distance 0.
  float ForcePower() const { return forcePower; }
  void ForcePower(float value) { forcePower = value; }
  // Distance at which the power is 0.
  float HoverDistance() const { return hoverDistance; }
  void HoverDistance(float value) { hoverDistance = value; }
  // Length of the ray.
  float MaxDistance() const { return maxDistance; }
  void MaxDistance(float value) { maxDistance = value; }
  orbitkit::LayerBits _layerMask() const { return layerMask; }
  void _layerMask(orbitkit::LayerBits value) { layerMask = value; }

  void OnFrame() override {
    FieldType* field = vrell.Get();
    if (field == nullptr) {
      Report(reportedMissingField_, "has no gravity field to drive");
      return;
    }
    const auto reach = D::CastRay(GetTransform(), maxDistance, layerMask);
    const bool counts =
        reach.hit && (D::kHoverCountsHitAtFullLength || reach.distance < maxDistance);
    float power = 0.0f;
    if (counts && hoverDistance == 0.0f)
      Report(reportedNoHoverDistance_, "has a hover distance of 0: the field gets no power");
    else if (counts)
      power = forcePower * (hoverDistance - reach.distance) / hoverDistance;
    field->ForcePower(power);
  }

 private:
  void Report(bool& reported, const char* what) {
    if (reported) return;
    reported = true;
    orbitkit::Log::Error("{} on '{}' {}", orbitkit::TypeOf<HoverTriggerCompanion>().Name(),
                         GetGameObject().Name(), what);
  }

  orbitkit::Ref<FieldType> vrell;
  float forcePower = 30.0f;
  float hoverDistance = 3.0f;
  float maxDistance = 10.0f;
  orbitkit::LayerBits layerMask = orbitkit::kAllLayers;
  bool reportedMissingField_ = false;
  bool reportedNoHoverDistance_ = false;
};

using Vrell_HoverTrigger = HoverTriggerCompanion<Gravity3D>;
using Vrell_HoverTrigger2D = HoverTriggerCompanion<Gravity2D>;

}  // namespace Vrellmoor
