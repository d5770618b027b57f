// The 3D sticky component: its stored form, its copy, and the joints of its five kinds.
#include "sticky/quib.hpp"

#include "platform/scene/game_object.hpp"

namespace Quibbledorn {

using orbitkit::Ref;
using orbitkit::Rigidbody;
namespace js = joint_settings;

// Turns a 3D stick into a physics joint on the component's own object. ConfigerJoint packs the
// anchors and axis and hands StickSequence the record with a callback, which leads to AddJoint,
// where jointType picks the adder. An adder reads its settings record, adds the component, gives
// it the values and ends in Finish, which connects the hit body; AddJoint then puts the joint's
// address in the stick's record. The field list and CopyQuibbledorn both name the five settings
// records one by one, so a further kind needs an entry in each as well as a case in AddJoint.
void Quib::Describe(orbitkit::TypeBuilder<Quib>& t) {
  t.Name("Quibbledorn.Quib");
  t.Requires<Rigidbody>();
  t.Field("enable", &Quib::enable);
  t.Field("paused", &Quib::paused);
  t.Field("parentType", &Quib::parentType);
  t.Field("jointType", &Quib::jointType);
  t.Field("fixedJointProperties", &Quib::fixedJointProperties);
  t.Field("characterJointProperties", &Quib::characterJointProperties);
  t.Field("springJointProperties", &Quib::springJointProperties);
  t.Field("hingeJointProperties", &Quib::hingeJointProperties);
  t.Field("configurableJointProperties", &Quib::configurableJointProperties);
  t.Field("eventProperties", &Quib::eventProperties);
  t.Field("filterProperties", &Quib::filterProperties);
  t.Field("stickToTrigger", &Quib::stickToTrigger);
  t.Field("stickInTriggerArea", &Quib::stickInTriggerArea);
  t.Field("stickToNonRigidbody", &Quib::stickToNonRigidbody);
  t.Field("stickOnSticky", &Quib::stickOnSticky);
  t.Field("stickOffset", &Quib::stickOffset).Numbers(orbitkit::NumberRule::Coordinate);
  t.Field("stickImpactVelocity", &Quib::stickImpactVelocity);
  t.Field("ignoreColliders", &Quib::ignoreColliders);
  t.Field("stickRecursively", &Quib::stickRecursively);
  t.Field("maxEffectedItems", &Quib::maxEffectedItems);
  t.Field("debugProperties", &Quib::debugProperties);
  t.Field("isInfectParent", &Quib::isInfectParent);
  t.Field("connectedObjectDataLists", &Quib::connectedObjectDataLists);
}

// Assigning the shared pointers leaves both components with the same five records. A hinge record
// edited through the copy's getter also changes what this component gives its next hinge joint,
// while handing one component a new record through a setter leaves the other with the old one.
void Quib::CopyQuibbledorn(Quib& copy) const {
  CopySettings(copy);
  copy.fixedJointProperties = fixedJointProperties;
  copy.characterJointProperties = characterJointProperties;
  copy.springJointProperties = springJointProperties;
  copy.hingeJointProperties = hingeJointProperties;
  copy.configurableJointProperties = configurableJointProperties;
}

void Quib::ConfigerJoint(ConnectedObjectData connectedObjectData, orbitkit::Vec3f localAnchor,
                         orbitkit::Vec3f connectedAncor, orbitkit::Vec3f localAxis,
                         Ref<Rigidbody> whatIhitRigidbody) {
  const Anchors anchors{localAnchor, connectedAncor, localAxis};
  // The callback holds anchors and whatIhitRigidbody by reference, so it is valid only while this
  // call runs and must not be kept for later. connectedObjectData is moved from; the joint has to
  // go into the record the callback is passed, not into this parameter.
  StickSequence(std::move(connectedObjectData),
                [&](ConnectedObjectData& record) { AddJoint(record, anchors, whatIhitRigidbody); });
}

// The adders return a component they have already set up and connected, so the address stored is
// that of a finished joint. One call fills at most one slot of the record: with Spring, AddSpring
// runs and only _springJoint is set.
void Quib::AddJoint(ConnectedObjectData& record, const Anchors& anchors,
                    const Ref<Rigidbody>& body) {
  switch (jointType) {
    case JointType::Fixed:
      record._fixedJoint(&AddFixed(anchors, body));
      break;
    case JointType::Character:
      record._characterJoint(&AddCharacter(anchors, body));
      break;
    case JointType::Spring:
      record._springJoint(&AddSpring(anchors, body));
      break;
    case JointType::Hinge:
      record._hingeJoint(&AddHinge(anchors, body));
      break;
    case JointType::Configurable:
      record._configurableJoint(&AddConfigurable(anchors, body));
      break;
    // The record's joint slots stay as they came, so code that reads a record must allow for one
    // without a joint.
    default:  // None, or a kind that names no joint
      break;
  }
}

namespace {

// The joint's values, built fresh from a nested record's fields.
orbitkit::SoftJointLimitSpring LimitSpring(const auto& s) {
  // The const auto& parameter lets the nested records of both the character and the configurable
  // kind use this; a type fits if it has Spring() and Damper().
  return {s.Spring(), s.Damper()};
}
orbitkit::SoftJointLimit Limit(const auto& l) {
  return {l.Limit(), l.Bounciness(), l.ContactDistance()};
}
orbitkit::JointSpring Spring(const js::HingeJointProperties::JointSpring& s) {
  return {s.Spring(), s.Damper(), s.TargetPosition()};
}
orbitkit::JointMotor Motor(const js::HingeJointProperties::JointMotor& m) {
  return {m.TargetVelocity(), m.Force(), m.FreeSpin()};
}
orbitkit::JointLimits Limits(const js::HingeJointProperties::JointLimits& l) {
  // The braces match by position alone, so two swapped getters of the same type would still
  // compile: min -30 and max 60 exchanged would give a range from 60 to -30.
  return {l.Min(), l.Max(), l.Bounciness(), l.BounceMinVelocity(), l.ContactDistance()};
}
orbitkit::JointDrive Drive(const js::ConfigurableJointProperties::JointDrive& d) {
  return {d.PositionSpring(), d.PositionDamper(), d.MaximumForce()};
}

// A new joint of kind J on `object` with the two anchors and the axis.
template <class J, class Anchors>
J& Anchored(orbitkit::GameObject& object, const Anchors& a) {
  // The anchor type is a template parameter because Quib::Anchors is private: a free function
  // cannot name it, but it can deduce it from the argument.
  J& joint = object.AddComponent<J>();
  joint.Anchor(a.local);
  joint.ConnectedAnchor(a.connected);
  joint.Axis(a.axis);
  return joint;
}

// The settings every kind ends with (mass scales for the kinds whose lists name them), then the
// connected body.
template <class Joint, class Record>
Joint& Finish(Joint& joint, const Record& r, bool massScales, const Ref<Rigidbody>& body) {
  joint.BreakForce(r.BreakForce());
  joint.BreakTorque(r.BreakTorque());
  joint.EnableCollision(r.EnableCollision());
  joint.EnablePreprocessing(r.EnablePreprocessing());
  // The requires test drops this branch at compile time for a record without MassScale(), so such
  // a record can still use Finish. massScales is the choice on top of that: AddFixed passes false
  // and its joint keeps its own scales, AddHinge passes true and the record's scales are given.
  if constexpr (requires { r.MassScale(); }) {
    if (massScales) {
      joint.MassScale(r.MassScale());
      joint.ConnectedMassScale(r.ConnectedMassScale());
    }
  }
  // Connecting fixes the rest pose from the anchors the joint has by then, so an adder must give
  // all its own values before it calls Finish.
  joint.ConnectedBody(body);
  return joint;
}

}  // namespace

orbitkit::FixedJoint& Quib::AddFixed(const Anchors& a, const Ref<Rigidbody>& body) {
  const auto& r = RecordOf(fixedJointProperties);
  auto& joint = Anchored<orbitkit::FixedJoint>(GetGameObject(), a);
  return Finish(joint, r, false, body);
}

orbitkit::CharacterJoint& Quib::AddCharacter(const Anchors& a, const Ref<Rigidbody>& body) {
  const auto& r = RecordOf(characterJointProperties);
  auto& joint = Anchored<orbitkit::CharacterJoint>(GetGameObject(), a);
  // One spring record serves the low and high twist limits and another the two swing limits, while
  // the four limits have a record each.
  joint.TwistLimitSpring(LimitSpring(RecordOf(r._twistLimitSpring())));
  joint.LowTwistLimit(Limit(RecordOf(r._lowTwistLimit())));
  joint.HighTwistLimit(Limit(RecordOf(r._highTwistLimit())));
  joint.SwingLimitSpring(LimitSpring(RecordOf(r._swingLimitSpring())));
  joint.Swing1Limit(Limit(RecordOf(r._swing1Limit())));
  joint.Swing2Limit(Limit(RecordOf(r._swing2Limit())));
  joint.EnableProjection(r.EnableProjection());
  joint.ProjectionDistance(r.ProjectionDistance());
  joint.ProjectionAngle(r.ProjectionAngle());
  return Finish(joint, r, true, body);
}

orbitkit::SpringJoint& Quib::AddSpring(const Anchors& a, const Ref<Rigidbody>& body) {
  const auto& r = RecordOf(springJointProperties);
  auto& joint = Anchored<orbitkit::SpringJoint>(GetGameObject(), a);
  joint.Spring(r.Spring());
  joint.Damper(r.Damper());
  joint.MinDistance(r.MinDistance());
  joint.MaxDistance(r.MaxDistance());
  joint.Tolerance(r.Tolerance());
  return Finish(joint, r, true, body);
}

orbitkit::HingeJoint& Quib::AddHinge(const Anchors& a, const Ref<Rigidbody>& body) {
  const auto& r = RecordOf(hingeJointProperties);
  // Added without Anchored, which would set the connected anchor too; a.connected goes unused for
  // this kind.
  auto& joint = GetGameObject().AddComponent<orbitkit::HingeJoint>();
  joint.Anchor(a.local);
  joint.Axis(a.axis);
  // Spring, motor and limit values are given even when their switch is off, so the switch alone
  // decides whether they count.
  joint.UseSpring(r.UseSpring());
  joint.Spring(Spring(RecordOf(r._spring())));
  joint.UseMotor(r.UseMotor());
  joint.Motor(Motor(RecordOf(r._motor())));
  joint.UseLimits(r.UseLimits());
  joint.Limits(Limits(RecordOf(r._limits())));
  return Finish(joint, r, true, body);
}

orbitkit::ConfigurableJoint& Quib::AddConfigurable(const Anchors& a, const Ref<Rigidbody>& body) {
  const auto& r = RecordOf(configurableJointProperties);
  auto& joint = Anchored<orbitkit::ConfigurableJoint>(GetGameObject(), a);
  joint.XMotion(r._xMotion());
  joint.YMotion(r._yMotion());
  joint.ZMotion(r._zMotion());
  joint.AngularXMotion(r._angularXMotion());
  joint.AngularYMotion(r._angularYMotion());
  joint.AngularZMotion(r._angularZMotion());
  joint.LinearLimitSpring(LimitSpring(RecordOf(r._linearLimitSpring())));
  joint.LinearLimit(Limit(RecordOf(r._linearLimit())));
  joint.AngularXLimitSpring(LimitSpring(RecordOf(r._angularXLimitSpring())));
  joint.LowAngularXLimit(Limit(RecordOf(r._lowAngularXLimit())));
  joint.HighAngularXLimit(Limit(RecordOf(r._highAngularXLimit())));
  // Y and Z share this one spring, though their limits below come from separate records.
  joint.AngularYZLimitSpring(LimitSpring(RecordOf(r._angularYZLinitSpring())));
  joint.AngularYLimit(Limit(RecordOf(r._angularYLimit())));
  joint.AngularZLimit(Limit(RecordOf(r._angularZLimit())));
  joint.TargetPosition(r._targetPosition());
  joint.TargetVelocity(r._targetVelocity());
  joint.XDrive(Drive(RecordOf(r._xDrive())));
  joint.YDrive(Drive(RecordOf(r._yDrive())));
  joint.ZDrive(Drive(RecordOf(r._zDrive())));
  joint.TargetRotation(r._targetRotation());
  joint.TargetAngularVelocity(r._targetAngularVelocity());
  joint.RotationDriveMode(r._rotationDriveMode());
  // The X, YZ and slerp drives are all given, whichever rotation drive mode the record names.
  joint.AngularXDrive(Drive(RecordOf(r._angularXDrive())));
  joint.AngularYZDrive(Drive(RecordOf(r._angularYZDrive())));
  joint.SlerpDrive(Drive(RecordOf(r._slerpDrive())));
  joint.ProjectionMode(r._projectionMode());
  joint.ProjectionDistance(r._projectionDistance());
  joint.ProjectionAngle(r._projectionAngle());
  joint.ConfiguredInWorldSpace(r._configuredInWorldSpace());
  joint.SwapBodies(r._swapBodies());
  return Finish(joint, r, false, body);
}

}  // namespace Quibbledorn
