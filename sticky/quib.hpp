#pragma once
// Quib: the 3D sticky component. When one of its object's colliders touches another body (or,
// with `stickToTrigger`, one of its trigger colliders overlaps a solid collider) and the hit
// passes the validation, it adds a joint of the configured kind to its own object, connected to
// the hit body, and records the stick; it can move its object by an offset, re-parent the two
// objects, stop their colliders from colliding and spread a copy of itself to the object it
// stuck to. It lets go of everything when a joint on its object breaks, when a stuck object is
// switched off or destroyed (or the collider it touched becomes a trigger), when it is enabled
// again, and at every physics step while `enable` is off. Its object needs a Rigidbody (adding
// the component adds one first).
//
// The moments, the validation, the stick sequence and the release are those of QuibCore
// (quib_core.hpp), which this class shares with its 2D twin Quib2D; this class adds the five
// joint kinds and their settings records (joint_settings.hpp).
//
// Announcements of a stick, once the joint exists and the record is in the list: the static
// event OnStick, the message "OnStick" to the stuck object (argument: this component; no
// receiver needed), the event list `onStickHandler`. Of each released record (oldest first, only
// for an object that still exists): OnUnStick, "OnUnStick", `onUnStickHandler`. Of a joint
// break: `onStickBreak`, then OnStickBreak, then the release of every record.
//
// The joint (ConfigerJoint): one per stick, on this object, given the record's values in this
// order, the connected body last (that call takes the rest pose: the connected anchor becomes the
// anchor's world point after the offset move, so the joint holds the object where it stands):
//   Fixed         anchor, connected anchor, axis, break force, break torque, collision,
//                 preprocessing (the record's mass scales are not given: the kind's list leaves
//                 them out, and the physics world does not use them);
//   Character     anchor, connected anchor, axis, twist limit spring, low and high twist limits,
//                 swing limit spring, swing 1 and 2 limits, projection switch, distance and
//                 angle, breaks, collision, preprocessing, mass scales;
//   Spring        anchor, connected anchor, axis, spring, damper, min and max distance,
//                 tolerance, breaks, collision, preprocessing, mass scales;
//   Hinge         anchor (no connected anchor), axis, spring switch and spring, motor switch and
//                 motor, limit switch and limits, breaks, collision, preprocessing, mass scales;
//   Configurable  anchor, connected anchor, axis, the six motions, the limit springs and limits
//                 (the angular Y and Z limits from their own records), target position and
//                 velocity, the x, y and z drives, target rotation and angular velocity, rotation
//                 drive mode, the angular X, YZ and slerp drives, projection mode, distance and
//                 angle, world space, swap bodies, breaks, collision, preprocessing.
// Spring, limit, motor and drive values are built fresh from the nested record's fields. The
// axis is the reversed contact normal (a world direction, given as the joint's local axis) for a
// contact stick and (0, 0, 0) for an overlap stick (the joint then takes (1, 0, 0)). None, or a
// kind outside 1..5, adds no joint; the rest of the stick still happens. Values the joint finds
// invalid (negative strengths, limits out of order) leave that joint out of the simulation with
// an error in the log naming the object and the setting; the stick itself stands until released.

#include <memory>

#include "platform/physics3d/joint_kinds.hpp"
#include "platform/physics3d/physics_types.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "sticky/joint_settings.hpp"
#include "sticky/quib_core.hpp"

namespace Quibbledorn {

class Quib final : public QuibCore<Sticky3D> {
 public:
  using FixedJointProperties = joint_settings::FixedJointProperties;
  using CharacterJointProperties = joint_settings::CharacterJointProperties;
  using SpringJointProperties = joint_settings::SpringJointProperties;
  using HingeJointProperties = joint_settings::HingeJointProperties;
  using ConfigurableJointProperties = joint_settings::ConfigurableJointProperties;
  using ConnectedObjectData = Quibbledorn::ConnectedObjectData;

  // Process-wide, shared by every Quib; each handler takes the component.
  static inline orbitkit::StaticEvent<Quib&>& OnStick = stickEvent_;
  static inline orbitkit::StaticEvent<Quib&>& OnUnStick = unStickEvent_;
  static inline orbitkit::StaticEvent<Quib&>& OnStickBreak = stickBreakEvent_;

  static void Describe(orbitkit::TypeBuilder<Quib>& t);

  // --- Joint settings records (shared with spread copies) -----------------------------------
  const std::shared_ptr<FixedJointProperties>& _fixedJointProperties() const {
    return fixedJointProperties;
  }
  void _fixedJointProperties(std::shared_ptr<FixedJointProperties> value) {
    fixedJointProperties = std::move(value);
  }
  const std::shared_ptr<CharacterJointProperties>& _characterJointProperties() const {
    return characterJointProperties;
  }
  void _characterJointProperties(std::shared_ptr<CharacterJointProperties> value) {
    characterJointProperties = std::move(value);
  }
  const std::shared_ptr<SpringJointProperties>& _springJointProperties() const {
    return springJointProperties;
  }
  void _springJointProperties(std::shared_ptr<SpringJointProperties> value) {
    springJointProperties = std::move(value);
  }
  const std::shared_ptr<HingeJointProperties>& _hingeJointProperties() const {
    return hingeJointProperties;
  }
  void _hingeJointProperties(std::shared_ptr<HingeJointProperties> value) {
    hingeJointProperties = std::move(value);
  }
  const std::shared_ptr<ConfigurableJointProperties>& _configurableJointProperties() const {
    return configurableJointProperties;
  }
  void _configurableJointProperties(std::shared_ptr<ConfigurableJointProperties> value) {
    configurableJointProperties = std::move(value);
  }

  // The stick sequence (QuibCore) with the joint of `jointType`, connected to
  // `whatIhitRigidbody`; the record ends at the end of the list.
  void ConfigerJoint(ConnectedObjectData connectedObjectData, orbitkit::Vec3f localAnchor,
                     orbitkit::Vec3f connectedAncor, orbitkit::Vec3f localAxis,
                     orbitkit::Ref<orbitkit::Rigidbody> whatIhitRigidbody);
  // Writes this component's settings into `copy`: values, and every record by reference.
  void CopyQuibbledorn(Quib& copy) const;

  // --- Moments ---------------------------------------------------------------------------------
  void OnContactBegin(const orbitkit::ContactReport3D& report) override { ContactBegin(report); }
  void OnContactStay(const orbitkit::ContactReport3D& report) override { ContactStay(report); }
  void OnOverlapBegin(orbitkit::Collider& other) override { OverlapBegin(other); }
  void OnOverlapStay(orbitkit::Collider& other) override { OverlapStay(other); }
  void OnOverlapEnd(orbitkit::Collider&) override { OverlapEnd(); }
  void OnJointBreak(float /*breakForce*/) override { JointBreak(); }

 private:
  struct Anchors {
    orbitkit::Vec3f local, connected, axis;
  };
  void AddJoint(ConnectedObjectData& record, const Anchors& anchors,
                const orbitkit::Ref<orbitkit::Rigidbody>& body);
  orbitkit::FixedJoint& AddFixed(const Anchors& a, const orbitkit::Ref<orbitkit::Rigidbody>& body);
  orbitkit::CharacterJoint& AddCharacter(const Anchors& a,
                                         const orbitkit::Ref<orbitkit::Rigidbody>& body);
  orbitkit::SpringJoint& AddSpring(const Anchors& a,
                                   const orbitkit::Ref<orbitkit::Rigidbody>& body);
  orbitkit::HingeJoint& AddHinge(const Anchors& a, const orbitkit::Ref<orbitkit::Rigidbody>& body);
  orbitkit::ConfigurableJoint& AddConfigurable(const Anchors& a,
                                               const orbitkit::Ref<orbitkit::Rigidbody>& body);

  std::shared_ptr<FixedJointProperties> fixedJointProperties =
      std::make_shared<FixedJointProperties>();
  std::shared_ptr<CharacterJointProperties> characterJointProperties =
      std::make_shared<CharacterJointProperties>();
  std::shared_ptr<SpringJointProperties> springJointProperties =
      std::make_shared<SpringJointProperties>();
  std::shared_ptr<HingeJointProperties> hingeJointProperties =
      std::make_shared<HingeJointProperties>();
  std::shared_ptr<ConfigurableJointProperties> configurableJointProperties =
      std::make_shared<ConfigurableJointProperties>();
};

}  // namespace Quibbledorn
