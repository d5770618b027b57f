// The 2D sticky component: its stored form, its copy, and the joints of its nine kinds.
#include "sticky/quib2d.hpp"

#include "platform/scene/game_object.hpp"

namespace Quibbledorn {

using orbitkit::Ref;
using orbitkit::Rigidbody2D;
namespace js = joint_settings2d;

// Turns a 2D stick into one of nine joint kinds on the component's own object. ConfigerJoint
// passes the record to StickSequence with a callback to AddJoint, which builds the relative and
// target kinds itself and leaves the rest to AddAnchoredJoint. In both, the settings record is
// read, the new component gets its values, Finish connects the hit body last, and the stick's
// record receives the joint's address. The field list and CopyQuibbledorn name the nine settings
// records one by one, so a new kind has to be added there as well as to one of the switches.
void Quib2D::Describe(orbitkit::TypeBuilder<Quib2D>& t) {
  t.Name("Quibbledorn.Quib2D");
  t.Requires<Rigidbody2D>();
  t.Field("enable", &Quib2D::enable);
  t.Field("paused", &Quib2D::paused);
  t.Field("parentType", &Quib2D::parentType);
  t.Field("jointType", &Quib2D::jointType);
  t.Field("fixedJointProperties", &Quib2D::fixedJointProperties);
  t.Field("springJointProperties", &Quib2D::springJointProperties);
  t.Field("distanceJointProperties", &Quib2D::distanceJointProperties);
  t.Field("frictionJointProperties", &Quib2D::frictionJointProperties);
  t.Field("hingeJointProperties", &Quib2D::hingeJointProperties);
  t.Field("relativeJointProperties", &Quib2D::relativeJointProperties);
  t.Field("sliderJointProperties", &Quib2D::sliderJointProperties);
  t.Field("targetJointProperties", &Quib2D::targetJointProperties);
  t.Field("wheelJointProperties", &Quib2D::wheelJointProperties);
  t.Field("eventProperties", &Quib2D::eventProperties);
  t.Field("filterProperties", &Quib2D::filterProperties);
  t.Field("stickToTrigger", &Quib2D::stickToTrigger);
  t.Field("stickInTriggerArea", &Quib2D::stickInTriggerArea);
  t.Field("stickToNonRigidbody", &Quib2D::stickToNonRigidbody);
  t.Field("stickOnSticky", &Quib2D::stickOnSticky);
  t.Field("stickOffset", &Quib2D::stickOffset).Numbers(orbitkit::NumberRule::Coordinate);
  t.Field("stickImpactVelocity", &Quib2D::stickImpactVelocity);
  t.Field("ignoreColliders", &Quib2D::ignoreColliders);
  t.Field("stickRecursively", &Quib2D::stickRecursively);
  t.Field("maxEffectedItems", &Quib2D::maxEffectedItems);
  t.Field("debugProperties", &Quib2D::debugProperties);
  t.Field("isInfectParent", &Quib2D::isInfectParent);
  t.Field("connectedObjectDataLists", &Quib2D::connectedObjectDataLists);
}

// Both components end up holding the same nine records. If MaxForce in the friction record is then
// raised from 10 to 20 through either one, both use 20 for their next friction joint; joints made
// earlier were handed 10.
void Quib2D::CopyQuibbledorn(Quib2D& copy) const {
  CopySettings(copy);
  copy.fixedJointProperties = fixedJointProperties;
  copy.springJointProperties = springJointProperties;
  copy.distanceJointProperties = distanceJointProperties;
  copy.frictionJointProperties = frictionJointProperties;
  copy.hingeJointProperties = hingeJointProperties;
  copy.relativeJointProperties = relativeJointProperties;
  copy.sliderJointProperties = sliderJointProperties;
  copy.targetJointProperties = targetJointProperties;
  copy.wheelJointProperties = wheelJointProperties;
}

void Quib2D::ConfigerJoint(ConnectedObjectData connectedObjectData, orbitkit::Vec2f localAnchor,
                           orbitkit::Vec2f connectedAnchor, Ref<Rigidbody2D> whatIhitRigidbody) {
  const Anchors anchors{localAnchor, connectedAnchor};
  // The callback refers to this call's locals, so it must run before ConfigerJoint returns.
  StickSequence(std::move(connectedObjectData),
                [&](ConnectedObjectData& record) { AddJoint(record, anchors, whatIhitRigidbody); });
}

namespace {

// The slider and wheel cases call this too, so their motor records must be the hinge's JointMotor
// or convert to it; a motor type of their own would need an overload.
orbitkit::JointMotor2D Motor(const js::HingeJointProperties::JointMotor& m) {
  return {m._motorSpeed(), m._maximumMotorForce()};
}

// What every kind ends with: collision, the finite break limits, then the connected body.
template <class Joint, class Record>
Joint& Finish(Joint& joint, const Record& r, const Ref<Rigidbody2D>& body) {
  joint.EnableCollision(r.EnableCollision());
  // A limit equal to kInfinity is not passed on, and the joint keeps the one it was created with.
  // With a BreakForce of 50 and a BreakTorque of kInfinity, only BreakForce(50) is called. The
  // test is for that exact value, so any other number, however large, is set.
  if (r.BreakForce() != js::kInfinity) joint.BreakForce(r.BreakForce());
  if (r.BreakTorque() != js::kInfinity) joint.BreakTorque(r.BreakTorque());
  // Connected after the kind's own values are in place. The reference returned is the joint passed
  // in, which lets callers store its address in the record in the same statement.
  joint.ConnectedBody(body);
  return joint;
}

// A new joint of kind J on `object` with the two anchors.
template <class J>
J& Anchored(orbitkit::GameObject& object, orbitkit::Vec2f local, orbitkit::Vec2f connected) {
  // Sets the anchors only; a joint from here has no connected body until the caller passes it
  // through Finish.
  J& joint = object.AddComponent<J>();
  joint.Anchor(local);
  joint.ConnectedAnchor(connected);
  return joint;
}

}  // namespace

// Takes the kinds that do not use the usual pair of anchors; the others have jointType tested
// again in AddAnchoredJoint. With Hinge, no case matches here, default runs and the second switch
// finds it. With None, both switches fall to default and the record gets no joint. A kind with a
// case here never reaches the other switch.
void Quib2D::AddJoint(ConnectedObjectData& record, const Anchors& a, const Body& body) {
  orbitkit::GameObject& object = GetGameObject();
  switch (jointType) {
    // Neither anchor is used: this kind is placed by the linear and angular offsets of its record.
    case JointType::Relative: {
      const auto& r = RecordOf(relativeJointProperties);
      auto& joint = object.AddComponent<orbitkit::RelativeJoint2D>();
      joint.MaxForce(r.MaxForce());
      joint.MaxTorque(r.MaxTorque());
      joint.CorrectionScale(r.CorrectionScale());
      joint.AutoConfigureOffset(r.AutoConfigureOffset());
      joint.LinearOffset(r.LinearOffset());
      joint.AngularOffset(r.AngularOffset());
      record._relativeJoint(&Finish(joint, r, body));
      break;
    }
    case JointType::Target: {
      const auto& r = RecordOf(targetJointProperties);
      auto& joint = object.AddComponent<orbitkit::TargetJoint2D>();
      joint.Anchor(a.local);
      // The connected anchor serves as the target point, which is why this kind makes no
      // ConnectedAnchor call.
      joint.Target(a.connected);
      joint.MaxForce(r._maxForce());
      joint.DampingRatio(static_cast<float>(r._dampingRatio()));
      joint.Frequency(r._frequency());
      record._targetJoint(&Finish(joint, r, body));
      break;
    }
    default:
      AddAnchoredJoint(record, a, body);
      break;
  }
}

// The kinds with an anchor on each body (None and kinds outside the enumeration add nothing).
void Quib2D::AddAnchoredJoint(ConnectedObjectData& record, const Anchors& a, const Body& body) {
  orbitkit::GameObject& object = GetGameObject();
  // The cases share one order: settings record, component, values, Finish, then the slot of the
  // stick's record. Keeping the slot last means it never points at a joint that is only partly set
  // up.
  switch (jointType) {
    case JointType::Fixed: {
      const auto& r = RecordOf(fixedJointProperties);
      auto& joint = Anchored<orbitkit::FixedJoint2D>(object, a.local, a.connected);
      joint.DampingRatio(r.DampingRatio());
      joint.Frequency(r.Frequency());
      record._fixedJoint(&Finish(joint, r, body));
      break;
    }
    case JointType::Spring: {
      const auto& r = RecordOf(springJointProperties);
      auto& joint = Anchored<orbitkit::SpringJoint2D>(object, a.local, a.connected);
      // The length comes from the record and is not measured between the anchors; the same goes
      // for the distance kind below.
      joint.Distance(r.Distance());
      joint.DampingRatio(r.DampingRatio());
      joint.Frequency(r.Frequency());
      record._springJoint(&Finish(joint, r, body));
      break;
    }
    case JointType::Distance: {
      const auto& r = RecordOf(distanceJointProperties);
      auto& joint = Anchored<orbitkit::DistanceJoint2D>(object, a.local, a.connected);
      joint.Distance(r.Distance());
      joint.MaxDistanceOnly(r.MaxDistanceOnly());
      record._distanceJoint(&Finish(joint, r, body));
      break;
    }
    case JointType::Friction: {
      const auto& r = RecordOf(frictionJointProperties);
      auto& joint = Anchored<orbitkit::FrictionJoint2D>(object, a.local, a.connected);
      joint.MaxForce(r.MaxForce());
      joint.MaxTorque(r.MaxTorque());
      record._frictionJoint(&Finish(joint, r, body));
      break;
    }
    case JointType::Hinge: {
      const auto& r = RecordOf(hingeJointProperties);
      const auto& limits = RecordOf(r._angleLimits());
      auto& joint = Anchored<orbitkit::HingeJoint2D>(object, a.local, a.connected);
      // Motor and limit values go in before their switches, and whether or not the switch is on.
      // The limits are matched by position, lower first: a lower angle of -30 and an upper of 45
      // arrive as {-30, 45}.
      joint.Motor(Motor(RecordOf(r._motor())));
      joint.UseMotor(r._useMotor());
      joint.Limits({limits._lowerAngle(), limits._upperAngle()});
      joint.UseLimits(r._useLimits());
      record._hingeJoint(&Finish(joint, r, body));
      break;
    }
    case JointType::Slider: {
      const auto& r = RecordOf(sliderJointProperties);
      const auto& limits = RecordOf(r._translateLimits());
      auto& joint = Anchored<orbitkit::SliderJoint2D>(object, a.local, a.connected);
      joint.Angle(r.Angle());
      joint.Motor(Motor(RecordOf(r._motor())));
      joint.UseMotor(r._useMotor());
      // Same order as for the hinge, but the range is one of translation, and Angle is a separate
      // setting that these limits do not touch.
      joint.Limits({limits._lowerTranslation(), limits._upperTranslation()});
      joint.UseLimits(r._useLimits());
      record._sliderJoint(&Finish(joint, r, body));
      break;
    }
    case JointType::Wheel: {
      const auto& r = RecordOf(wheelJointProperties);
      const auto& s = RecordOf(r._suspensio());
      auto& joint = Anchored<orbitkit::WheelJoint2D>(object, a.local, a.connected);
      // Matched by position, with the damping ratio before the frequency and the angle last.
      joint.Suspension({s._dampingRatio(), s._frequency(), s._angle()});
      joint.Motor(Motor(RecordOf(r._motor())));
      joint.UseMotor(r._useMotor());
      record._wheelJoint(&Finish(joint, r, body));
      break;
    }
    default:
      break;
  }
}

}  // namespace Quibbledorn
