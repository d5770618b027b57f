#pragma once
// Quib2D: the 2D sticky component, the twin of Quib (quib.hpp) on the 2D physics world. When one
// of its object's 2D colliders touches another 2D body (or, with `stickToTrigger`, one of its
// trigger colliders overlaps a solid collider) and the hit passes the validation, it joins its own
// body to the other body with one of nine 2D joint kinds and records the stick; it spreads,
// re-parents and lets go as Quib does. Its object needs a Rigidbody2D (adding the component adds
// one first).
//
// The moments, the validation, the stick sequence and the release are those of QuibCore
// (quib_core.hpp); this class adds the nine joint kinds and their settings records
// (joint_settings2d.hpp). Where it differs from Quib:
//   - a stick is announced right after the offset move, before the joint, the copy, the
//     re-parenting and the record exist, in the order event list `onStickHandler`, static event
//     OnStick2D, message "OnStick2D" (a listener that changes `jointType`, a joint record,
//     `stickRecursively` or `parentType` changes this very stick); each released record:
//     `onUnStickHandler`, OnUnStick2D, "OnUnStick2D"; a joint break: `onStickBreak`,
//     OnStickBreak2D, then the release;
//   - the record keeps no contact: a stick is lost only when its object is inactive or gone (or
//     its joint's connected body was destroyed);
//   - anchors are 2D points: the stick point (z = 0) in each object's local space, x and y kept;
//     joints have no axis;
//   - the velocity read-out is "{0}: {1}".
//
// The joint (ConfigerJoint): one per stick, on this object: anchor and connected anchor (the
// relative joint takes none; the target joint takes the anchor and, as its target point, the
// connected anchor, a point in the hit object's local space used as a world point); then the
// kind's settings in this order:
//   Fixed     damping ratio, frequency
//   Spring    distance, damping ratio, frequency
//   Distance  distance, max distance only
//   Friction  max force, max torque
//   Hinge     motor (speed, max torque), use motor, limits (lower, upper), use limits
//   Relative  max force, max torque, correction scale, auto-configure offset, linear offset,
//             angular offset
//   Slider    angle, motor, use motor, limits (lower, upper translation), use limits
//   Target    max force, damping ratio (the whole number as a float), frequency
//   Wheel     suspension (damping ratio, frequency, angle), motor, use motor
// then collision, the break force and torque only where finite, and the connected body last
// (none for a bodiless target: joined to the world). None, or a kind outside 1..9, adds no
// joint. A joint the 2D world finds invalid stays out of the simulation, with an error naming the
// object and the setting.

#include <memory>

#include "platform/physics2d/joint_kinds2d.hpp"
#include "platform/physics2d/physics2d_types.hpp"
#include "platform/physics2d/rigidbody2d.hpp"
#include "sticky/joint_settings2d.hpp"
#include "sticky/quib_core.hpp"

namespace Quibbledorn {

class Quib2D final : public QuibCore<Sticky2D> {
 public:
  using FixedJointProperties = joint_settings2d::FixedJointProperties;
  using SpringJointProperties = joint_settings2d::SpringJointProperties;
  using DistanceJointProperties = joint_settings2d::DistanceJointProperties;
  using FrictionJointProperties = joint_settings2d::FrictionJointProperties;
  using HingeJointProperties = joint_settings2d::HingeJointProperties;
  using RelativeJointProperties = joint_settings2d::RelativeJointProperties;
  using SliderJointProperties = joint_settings2d::SliderJointProperties;
  using TargetJointProperties = joint_settings2d::TargetJointProperties;
  using WheelJointProperties = joint_settings2d::WheelJointProperties;
  using ConnectedObjectData = ConnectedObjectData2D;

  // Process-wide, shared by every Quib2D (apart from Quib's); each handler takes the component.
  static inline orbitkit::StaticEvent<Quib2D&>& OnStick2D = stickEvent_;
  static inline orbitkit::StaticEvent<Quib2D&>& OnUnStick2D = unStickEvent_;
  static inline orbitkit::StaticEvent<Quib2D&>& OnStickBreak2D = stickBreakEvent_;

  static void Describe(orbitkit::TypeBuilder<Quib2D>& t);

  // --- Joint settings records (shared with spread copies) -----------------------------------
  const std::shared_ptr<FixedJointProperties>& _fixedJointProperties() const {
    return fixedJointProperties;
  }
  void _fixedJointProperties(std::shared_ptr<FixedJointProperties> value) {
    fixedJointProperties = std::move(value);
  }
  const std::shared_ptr<SpringJointProperties>& _springJointProperties() const {
    return springJointProperties;
  }
  void _springJointProperties(std::shared_ptr<SpringJointProperties> value) {
    springJointProperties = std::move(value);
  }
  const std::shared_ptr<DistanceJointProperties>& _distanceJointProperties() const {
    return distanceJointProperties;
  }
  void _distanceJointProperties(std::shared_ptr<DistanceJointProperties> value) {
    distanceJointProperties = std::move(value);
  }
  const std::shared_ptr<FrictionJointProperties>& _frictionJointProperties() const {
    return frictionJointProperties;
  }
  void _frictionJointProperties(std::shared_ptr<FrictionJointProperties> value) {
    frictionJointProperties = std::move(value);
  }
  const std::shared_ptr<HingeJointProperties>& _hingeJointProperties() const {
    return hingeJointProperties;
  }
  void _hingeJointProperties(std::shared_ptr<HingeJointProperties> value) {
    hingeJointProperties = std::move(value);
  }
  const std::shared_ptr<RelativeJointProperties>& _relativeJointProperties() const {
    return relativeJointProperties;
  }
  void _relativeJointProperties(std::shared_ptr<RelativeJointProperties> value) {
    relativeJointProperties = std::move(value);
  }
  const std::shared_ptr<SliderJointProperties>& _sliderJointProperties() const {
    return sliderJointProperties;
  }
  void _sliderJointProperties(std::shared_ptr<SliderJointProperties> value) {
    sliderJointProperties = std::move(value);
  }
  const std::shared_ptr<TargetJointProperties>& _targetJointProperties() const {
    return targetJointProperties;
  }
  void _targetJointProperties(std::shared_ptr<TargetJointProperties> value) {
    targetJointProperties = std::move(value);
  }
  const std::shared_ptr<WheelJointProperties>& _wheelJointProperties() const {
    return wheelJointProperties;
  }
  void _wheelJointProperties(std::shared_ptr<WheelJointProperties> value) {
    wheelJointProperties = std::move(value);
  }

  // The stick sequence (QuibCore) with the joint of `jointType`, connected to
  // `whatIhitRigidbody`; the record ends at the end of the list.
  void ConfigerJoint(ConnectedObjectData connectedObjectData, orbitkit::Vec2f localAnchor,
                     orbitkit::Vec2f connectedAnchor,
                     orbitkit::Ref<orbitkit::Rigidbody2D> whatIhitRigidbody);
  // Writes this component's settings into `copy`: values, and every record by reference.
  void CopyQuibbledorn(Quib2D& copy) const;

  // --- Moments ---------------------------------------------------------------------------------
  void OnContactBegin2D(const orbitkit::ContactReport2D& report) override { ContactBegin(report); }
  void OnContactStay2D(const orbitkit::ContactReport2D& report) override { ContactStay(report); }
  void OnOverlapBegin2D(orbitkit::Collider2D& other) override { OverlapBegin(other); }
  void OnOverlapStay2D(orbitkit::Collider2D& other) override { OverlapStay(other); }
  void OnOverlapEnd2D(orbitkit::Collider2D&) override { OverlapEnd(); }
  void OnJointBreak2D(orbitkit::Joint2D& /*joint*/) override { JointBreak(); }

 private:
  struct Anchors {
    orbitkit::Vec2f local, connected;
  };
  using Body = orbitkit::Ref<orbitkit::Rigidbody2D>;
  void AddJoint(ConnectedObjectData& record, const Anchors& anchors, const Body& body);
  void AddAnchoredJoint(ConnectedObjectData& record, const Anchors& anchors, const Body& body);

  std::shared_ptr<FixedJointProperties> fixedJointProperties =
      std::make_shared<FixedJointProperties>();
  std::shared_ptr<SpringJointProperties> springJointProperties =
      std::make_shared<SpringJointProperties>();
  std::shared_ptr<DistanceJointProperties> distanceJointProperties =
      std::make_shared<DistanceJointProperties>();
  std::shared_ptr<FrictionJointProperties> frictionJointProperties =
      std::make_shared<FrictionJointProperties>();
  std::shared_ptr<HingeJointProperties> hingeJointProperties =
      std::make_shared<HingeJointProperties>();
  std::shared_ptr<RelativeJointProperties> relativeJointProperties =
      std::make_shared<RelativeJointProperties>();
  std::shared_ptr<SliderJointProperties> sliderJointProperties =
      std::make_shared<SliderJointProperties>();
  std::shared_ptr<TargetJointProperties> targetJointProperties =
      std::make_shared<TargetJointProperties>();
  std::shared_ptr<WheelJointProperties> wheelJointProperties =
      std::make_shared<WheelJointProperties>();
};

}  // namespace Quibbledorn
