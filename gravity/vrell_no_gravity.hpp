#pragma once
// Vrell_NoGravity: a companion of a gravity field that switches gravity off for every body its
// field pushes, and back on once `timeEffected` seconds have passed since the body's last push.
//
// Moments:
//   wake     subscribes to the field class's push event, then finds the field on its object;
//   push     (inside the field's physics step, right after each push) a body pushed by its own
//            field that passes `filterProperties` loses gravity now and its clock restarts;
//   frame    gives gravity back to every body whose time is up, whether `enable` is on or not;
//   destroy  unsubscribes; bodies without gravity at that moment stay without it.
// The push handler runs while the engine has the companion disabled; the frame does not, so
// bodies then keep losing gravity and get none back until the companion is enabled again.
// Pushes from other fields, pushes while `enable` is off and refused bodies change nothing.
// A body is given gravity back "on" whatever it used before its first push.
//
// `filterProperties` is optional: a companion loaded from a scene always has it (with the
// record's defaults when the scene stores none); one added at run time has none, and ignores
// every push until it is given one.
//
// Written once over the dimension (gravity_dims.hpp): `Vrell_NoGravity` serves the 3D field
// and switches a body's use of gravity; `Vrell_NoGravity2D` serves the 2D field and sets a 2D
// body's gravity scale to 0, and back to 1 (whatever scale it had before its first push).

#include <optional>
#include <string>

#include "gravity/gravity_dims.hpp"
#include "gravity/vrell.hpp"
#include "gravity/vrell2d.hpp"
#include "gravity/vrell_collection.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/time.hpp"
#include "platform/scene/type_info.hpp"

namespace Vrellmoor {

template <class D>
class NoGravityCompanion final : public orbitkit::Behaviour {
 public:
  using FieldType = typename D::Field;
  using BodyType = typename D::Body;
  using ColliderType = typename D::Collider;
  using FilterProperties = typename FieldType::FilterProperties;

  // The bodies this companion took gravity from.
  class OnGravity_VrellCollection final : public VrellCollectionOf<BodyType> {
   public:
    using EffectedObject = typename VrellCollectionOf<BodyType>::EffectedObject;
    void UpdateEffectedObject(BodyType& rigid) override { D::TakeGravity(rigid); }
    void ResetEffectedObject(EffectedObject& effectedObject) override {
      if (BodyType* body = effectedObject._rigidbody().Get()) D::GiveGravity(*body);
    }
  };

  static void Describe(orbitkit::TypeBuilder<NoGravityCompanion>& t) {
    t.Name("Vrellmoor.Vrell_NoGravity" + std::string(D::kSuffix));
    t.template Requires<FieldType>();
    t.Field("enable", &NoGravityCompanion::enable);
    t.Field("timeEffected", &NoGravityCompanion::timeEffected);
    t.Field("filterProperties", &NoGravityCompanion::filterProperties);
  }

  // While false, pushes take no gravity away; bodies already affected still get it back.
  bool Enable() const { return enable; }
  void Enable(bool value) { enable = value; }
  // Seconds a body stays without gravity after its last push.
  float TimeEffected() const { return timeEffected; }
  void TimeEffected(float value) { timeEffected = value; }
  // Which pushed bodies lose gravity; missing: none.
  std::optional<FilterProperties>& _filterProperties() { return filterProperties; }
  const std::optional<FilterProperties>& _filterProperties() const { return filterProperties; }
  void _filterProperties(std::optional<FilterProperties> value) {
    filterProperties = std::move(value);
  }
  OnGravity_VrellCollection& _vrellCollection() { return vrellCollection; }
  const OnGravity_VrellCollection& _vrellCollection() const { return vrellCollection; }

  void OnWake() override {
    FieldType::OnApplyVrellEvent.template Subscribe<&NoGravityCompanion::Vrell_OnApplyVrellEvent>(
        *this);
    vrell = GetComponent<FieldType>();
  }
  void OnFrame() override { vrellCollection.Sync(); }
  void OnDestroy() override {
    FieldType::OnApplyVrellEvent.template Unsubscribe<&NoGravityCompanion::Vrell_OnApplyVrellEvent>(
        *this);
  }

 private:
  void Vrell_OnApplyVrellEvent(FieldType& field, BodyType& rigid, ColliderType& coll) {
    if (!filterProperties || !enable) return;
    if (vrell.Get() != &field) return;  // only its own field
    if (!filterProperties->ValidateFilters(rigid, coll)) return;
    vrellCollection.Add(rigid, orbitkit::Time::Get().GameTime(), timeEffected);
  }

  bool enable = true;
  float timeEffected = 3.0f;
  std::optional<FilterProperties> filterProperties;
  OnGravity_VrellCollection vrellCollection;
  orbitkit::Ref<FieldType> vrell;  // the field on the same object, from wake on
};

using Vrell_NoGravity = NoGravityCompanion<Gravity3D>;
using Vrell_NoGravity2D = NoGravityCompanion<Gravity2D>;

}  // namespace Vrellmoor
