#pragma once
// The types of the sticky components besides their joint settings: the joint kinds of each
// dimension, the parent rule, the event and debug records that both components use, and the
// stick records (one per stick) of each dimension.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/physics2d/collider2d.hpp"
#include "platform/physics2d/joint_kinds2d.hpp"
#include "platform/physics3d/collider.hpp"
#include "platform/physics3d/joint_kinds.hpp"
#include "platform/physics3d/physics_types.hpp"
#include "platform/scene/bound_event_list.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/type_info.hpp"

namespace Quibbledorn {

using orbitkit::Ref;

// The joint added at each stick of the 3D component (`Quib::JointType`); None adds no joint.
enum class QuibJointType : std::int32_t {
  None = 0,
  Fixed = 1,
  Character = 2,
  Spring = 3,
  Hinge = 4,
  Configurable = 5
};
constexpr auto EnumEntries(QuibJointType) {
  using E = QuibJointType;
  using orbitkit::EnumEntry;
  return std::array{
      EnumEntry<E>{E::None, "None"},           EnumEntry<E>{E::Fixed, "Fixed"},
      EnumEntry<E>{E::Character, "Character"}, EnumEntry<E>{E::Spring, "Spring"},
      EnumEntry<E>{E::Hinge, "Hinge"},         EnumEntry<E>{E::Configurable, "Configurable"}};
}

// The joint added at each stick of the 2D component (`Quib2D::JointType`); None adds no joint.
enum class Quib2DJointType : std::int32_t {
  None = 0,
  Fixed = 1,
  Spring = 2,
  Distance = 3,
  Friction = 4,
  Hinge = 5,
  Relative = 6,
  Slider = 7,
  Target = 8,
  Wheel = 9
};
constexpr auto EnumEntries(Quib2DJointType) {
  using E = Quib2DJointType;
  using orbitkit::EnumEntry;
  return std::array{EnumEntry<E>{E::None, "None"},         EnumEntry<E>{E::Fixed, "Fixed"},
                    EnumEntry<E>{E::Spring, "Spring"},     EnumEntry<E>{E::Distance, "Distance"},
                    EnumEntry<E>{E::Friction, "Friction"}, EnumEntry<E>{E::Hinge, "Hinge"},
                    EnumEntry<E>{E::Relative, "Relative"}, EnumEntry<E>{E::Slider, "Slider"},
                    EnumEntry<E>{E::Target, "Target"},     EnumEntry<E>{E::Wheel, "Wheel"}};
}

// How the two objects are parented when stuck (`Quib::ParentType`, both components).
enum class ParentType : std::int32_t {
  None = 0,           // no re-parenting
  ChildOnStick = 1,   // the component's object becomes a child of the object it stuck to
  ParentOnStick = 2,  // the object it stuck to becomes a child of the component's object
};
constexpr auto EnumEntries(ParentType) {
  using E = ParentType;
  using orbitkit::EnumEntry;
  return std::array{EnumEntry<E>{E::None, "None"}, EnumEntry<E>{E::ChildOnStick, "ChildOnStick"},
                    EnumEntry<E>{E::ParentOnStick, "ParentOnStick"}};
}

// The event lists a component invokes (`Quib::EventProperties`, both components): after each
// stick, for each released stick record, and when a joint on its object breaks.
class EventProperties {
 public:
  orbitkit::BoundEventList& OnStickHandler() { return onStickHandler; }
  const orbitkit::BoundEventList& OnStickHandler() const { return onStickHandler; }
  void OnStickHandler(orbitkit::BoundEventList value) { onStickHandler = std::move(value); }
  orbitkit::BoundEventList& OnUnStickHandler() { return onUnStickHandler; }
  const orbitkit::BoundEventList& OnUnStickHandler() const { return onUnStickHandler; }
  void OnUnStickHandler(orbitkit::BoundEventList value) { onUnStickHandler = std::move(value); }
  // The event list `onStickBreak`; not the static event of the same name on the component.
  orbitkit::BoundEventList& OnStickBreak() { return onStickBreak; }
  const orbitkit::BoundEventList& OnStickBreak() const { return onStickBreak; }
  void OnStickBreak(orbitkit::BoundEventList value) { onStickBreak = std::move(value); }

  static void Describe(orbitkit::TypeBuilder<EventProperties>& t);

 private:
  orbitkit::BoundEventList onStickHandler;
  orbitkit::BoundEventList onUnStickHandler;
  orbitkit::BoundEventList onStickBreak;
};

// The debug read-outs (`Quib::DebugProperties`, both components), written to the log at
// information level.
class DebugProperties {
 public:
  // The object's speed at every physics step.
  bool OutputVelocity() const { return outputVelocity; }
  void OutputVelocity(bool value) { outputVelocity = value; }
  // The impact speed at every contact begin, and at every overlap begin that tries to stick.
  bool OutputHitVelocity() const { return outputHitVelocity; }
  void OutputHitVelocity(bool value) { outputHitVelocity = value; }

  static void Describe(orbitkit::TypeBuilder<DebugProperties>& t);

 private:
  bool outputVelocity = false;
  bool outputHitVelocity = false;
};

// One stick of the 3D component (`Quib::ConnectedObjectData`): made empty, filled by the stick,
// released by the next clean-up. The joint sits in the slot of its kind; the others stay none.
// Everything but `collision` is stored with the component's list. The component reuses the
// records it released (emptied, with their lists' storage kept), so a stick allocates nothing
// for its record once the component has held as many before.
class ConnectedObjectData {
 public:
  // Under ParentOnStick only: the stuck object's parent before the stick, given back at release.
  Ref<orbitkit::Transform> Parent() const { return parent; }
  void Parent(Ref<orbitkit::Transform> value) { parent = value; }
  Ref<orbitkit::GameObject> _gameObject() const { return gameObject; }
  void _gameObject(Ref<orbitkit::GameObject> value) { gameObject = value; }
  // The report of a contact stick; none (nullptr) for an overlap stick.
  const orbitkit::ContactReport3D* _collision() const {
    return hasCollision ? &collision : nullptr;
  }
  void _collision(const orbitkit::ContactReport3D* value) {
    hasCollision = value != nullptr;
    if (value != nullptr) collision = *value;
  }
  // The colliders on the stuck object and its active descendants at stick time.
  std::vector<Ref<orbitkit::Collider>>& _colliders() { return colliders; }
  const std::vector<Ref<orbitkit::Collider>>& _colliders() const { return colliders; }
  void _colliders(std::vector<Ref<orbitkit::Collider>> value) { colliders = std::move(value); }
  Ref<orbitkit::HingeJoint> _hingeJoint() const { return hingeJoint; }
  void _hingeJoint(Ref<orbitkit::HingeJoint> value) { hingeJoint = value; }
  Ref<orbitkit::FixedJoint> _fixedJoint() const { return fixedJoint; }
  void _fixedJoint(Ref<orbitkit::FixedJoint> value) { fixedJoint = value; }
  Ref<orbitkit::CharacterJoint> _characterJoint() const { return characterJoint; }
  void _characterJoint(Ref<orbitkit::CharacterJoint> value) { characterJoint = value; }
  Ref<orbitkit::SpringJoint> _springJoint() const { return springJoint; }
  void _springJoint(Ref<orbitkit::SpringJoint> value) { springJoint = value; }
  Ref<orbitkit::ConfigurableJoint> _configurableJoint() const { return configurableJoint; }
  void _configurableJoint(Ref<orbitkit::ConfigurableJoint> value) { configurableJoint = value; }

  // Empties the record, keeping the storage of its lists.
  void Clear() {
    const auto keptContacts = std::move(collision.contacts);
    auto keptColliders = std::move(colliders);
    *this = ConnectedObjectData();
    collision.contacts = std::move(keptContacts);
    collision.contacts.clear();
    keptColliders.clear();
    colliders = std::move(keptColliders);
  }

  // The record's joints in the order a clean-up destroys them.
  std::array<orbitkit::Joint*, 5> Joints() const {
    return {hingeJoint.Get(), fixedJoint.Get(), characterJoint.Get(), springJoint.Get(),
            configurableJoint.Get()};
  }

  static void Describe(orbitkit::TypeBuilder<ConnectedObjectData>& t);

 private:
  Ref<orbitkit::Transform> parent;
  Ref<orbitkit::GameObject> gameObject;
  orbitkit::ContactReport3D collision;
  bool hasCollision = false;
  std::vector<Ref<orbitkit::Collider>> colliders;
  Ref<orbitkit::HingeJoint> hingeJoint;
  Ref<orbitkit::FixedJoint> fixedJoint;
  Ref<orbitkit::CharacterJoint> characterJoint;
  Ref<orbitkit::SpringJoint> springJoint;
  Ref<orbitkit::ConfigurableJoint> configurableJoint;
};

// One stick of the 2D component (`Quib2D::ConnectedObjectData`); it keeps no contact. At most
// one of the nine joint fields is set. Every field is stored with the component's list; released
// records are reused as the 3D ones are.
class ConnectedObjectData2D {
 public:
  // Under ParentOnStick only: the stuck object's parent before the stick, given back at release.
  Ref<orbitkit::Transform> Parent() const { return parent; }
  void Parent(Ref<orbitkit::Transform> value) { parent = value; }
  Ref<orbitkit::GameObject> _gameObject() const { return gameObject; }
  void _gameObject(Ref<orbitkit::GameObject> value) { gameObject = value; }
  // The 2D colliders on the stuck object and its active descendants at stick time.
  std::vector<Ref<orbitkit::Collider2D>>& _colliders() { return colliders; }
  const std::vector<Ref<orbitkit::Collider2D>>& _colliders() const { return colliders; }
  void _colliders(std::vector<Ref<orbitkit::Collider2D>> value) { colliders = std::move(value); }
  Ref<orbitkit::FixedJoint2D> _fixedJoint() const { return fixedJoint; }
  void _fixedJoint(Ref<orbitkit::FixedJoint2D> value) { fixedJoint = value; }
  Ref<orbitkit::SpringJoint2D> _springJoint() const { return springJoint; }
  void _springJoint(Ref<orbitkit::SpringJoint2D> value) { springJoint = value; }
  Ref<orbitkit::DistanceJoint2D> _distanceJoint() const { return distanceJoint; }
  void _distanceJoint(Ref<orbitkit::DistanceJoint2D> value) { distanceJoint = value; }
  Ref<orbitkit::FrictionJoint2D> _frictionJoint() const { return frictionJoint; }
  void _frictionJoint(Ref<orbitkit::FrictionJoint2D> value) { frictionJoint = value; }
  Ref<orbitkit::HingeJoint2D> _hingeJoint() const { return hingeJoint; }
  void _hingeJoint(Ref<orbitkit::HingeJoint2D> value) { hingeJoint = value; }
  Ref<orbitkit::RelativeJoint2D> _relativeJoint() const { return relativeJoint; }
  void _relativeJoint(Ref<orbitkit::RelativeJoint2D> value) { relativeJoint = value; }
  Ref<orbitkit::SliderJoint2D> _sliderJoint() const { return sliderJoint; }
  void _sliderJoint(Ref<orbitkit::SliderJoint2D> value) { sliderJoint = value; }
  Ref<orbitkit::TargetJoint2D> _targetJoint() const { return targetJoint; }
  void _targetJoint(Ref<orbitkit::TargetJoint2D> value) { targetJoint = value; }
  Ref<orbitkit::WheelJoint2D> _wheelJoint() const { return wheelJoint; }
  void _wheelJoint(Ref<orbitkit::WheelJoint2D> value) { wheelJoint = value; }

  // Empties the record, keeping the storage of its collider list.
  void Clear() {
    auto kept = std::move(colliders);
    *this = ConnectedObjectData2D();
    kept.clear();
    colliders = std::move(kept);
  }

  // The record's joints in the order a clean-up destroys them (the target and the wheel before
  // the slider).
  std::array<orbitkit::Joint2D*, 9> Joints() const {
    return {fixedJoint.Get(),    springJoint.Get(), distanceJoint.Get(),
            frictionJoint.Get(), hingeJoint.Get(),  relativeJoint.Get(),
            targetJoint.Get(),   wheelJoint.Get(),  sliderJoint.Get()};
  }

  static void Describe(orbitkit::TypeBuilder<ConnectedObjectData2D>& t);

 private:
  Ref<orbitkit::Transform> parent;
  Ref<orbitkit::GameObject> gameObject;
  std::vector<Ref<orbitkit::Collider2D>> colliders;
  Ref<orbitkit::FixedJoint2D> fixedJoint;
  Ref<orbitkit::SpringJoint2D> springJoint;
  Ref<orbitkit::DistanceJoint2D> distanceJoint;
  Ref<orbitkit::FrictionJoint2D> frictionJoint;
  Ref<orbitkit::HingeJoint2D> hingeJoint;
  Ref<orbitkit::RelativeJoint2D> relativeJoint;
  Ref<orbitkit::SliderJoint2D> sliderJoint;
  Ref<orbitkit::TargetJoint2D> targetJoint;
  Ref<orbitkit::WheelJoint2D> wheelJoint;
};

}  // namespace Quibbledorn
