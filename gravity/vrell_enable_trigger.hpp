#pragma once
// Vrell_EnableTrigger: a trip wire that switches a gravity field. Every frame it casts a ray from
// its object along the object's forward axis, `maxTripDistance` long, on `layerMask`'s layers;
// while something interrupts the ray, the field's `enable` is `tripValue`, otherwise the
// opposite. The value is written every frame, so it overrides any other writer of the switch.
//
// Moments:
//   first frame  the field's `enable` becomes the opposite of `tripValue`;
//   frame        cast and write.
// The field (`vrell`) is any field set in scene data, on this object or another. Without one the
// companion does nothing and says so once in the log. It keeps no state between frames;
// disabled, it leaves the field as last written. Whether triggers interrupt the ray is the
// physics world's global setting.
//
// Written once over the dimension (gravity_dims.hpp): `Vrell_EnableTrigger` drives a 3D
// field; `Vrell_EnableTrigger2D` drives a 2D field, with its ray along the object's right axis in
// the plane and the plane distance from the object to the hit point as the hit's distance.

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
class EnableTriggerCompanion final : public orbitkit::Behaviour {
 public:
  using FieldType = typename D::Field;

  static void Describe(orbitkit::TypeBuilder<EnableTriggerCompanion>& t) {
    t.Name("Vrellmoor.Vrell_EnableTrigger" + std::string(D::kSuffix));
    t.Field("vrell", &EnableTriggerCompanion::vrell);
    t.Field("tripValue", &EnableTriggerCompanion::tripValue);
    t.Field("maxTripDistance", &EnableTriggerCompanion::maxTripDistance);
    t.Field("layerMask", &EnableTriggerCompanion::layerMask);
  }

  // The field whose `enable` switch is driven.
  orbitkit::Ref<FieldType> Vrell() const { return vrell; }
  void Vrell(orbitkit::Ref<FieldType> value) { vrell = value; }
  // The field's `enable` while the ray is interrupted; the opposite otherwise.
  bool TripValue() const { return tripValue; }
  void TripValue(bool value) { tripValue = value; }
  // Length of the trip ray.
  float MaxTripDistance() const { return maxTripDistance; }
  void MaxTripDistance(float value) { maxTripDistance = value; }
  orbitkit::LayerBits _layerMask() const { return layerMask; }
  void _layerMask(orbitkit::LayerBits value) { layerMask = value; }

  void OnFirstFrame() override {
    if (FieldType* field = Field()) field->Enable(!tripValue);
  }

  void OnFrame() override {
    FieldType* field = Field();
    if (field == nullptr) return;
    const auto reach = D::CastRay(GetTransform(), maxTripDistance, layerMask);
    const bool tripped = reach.hit && reach.distance <= maxTripDistance;
    field->Enable(tripped ? tripValue : !tripValue);
  }

 private:
  // The field, or nullptr (reported once) when none is set or it was destroyed.
  FieldType* Field() {
    FieldType* field = vrell.Get();
    if (field == nullptr && !reportedMissingField_) {
      reportedMissingField_ = true;
      orbitkit::Log::Error("{} on '{}' has no gravity field to switch",
                           orbitkit::TypeOf<EnableTriggerCompanion>().Name(),
                           GetGameObject().Name());
    }
    return field;
  }

  orbitkit::Ref<FieldType> vrell;
  bool tripValue = true;
  float maxTripDistance = 10.0f;
  orbitkit::LayerBits layerMask = orbitkit::kAllLayers;
  bool reportedMissingField_ = false;
};

using Vrell_EnableTrigger = EnableTriggerCompanion<Gravity3D>;
using Vrell_EnableTrigger2D = EnableTriggerCompanion<Gravity2D>;

}  // namespace Vrellmoor
