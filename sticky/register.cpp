/*
 * Puts the types that both sticky components store into the platform's registry, together with the
 * factory of their summary section. A file-level object hands RegisterStickyTypes to the platform
 * by address, and that function runs the 3D list, then the 2D list, then adds the summary. Each
 * list starts with one shared template for the types both components nest under the same names.
 */
#include "sticky/register.hpp"

#include "platform/io/registry.hpp"
#include "sticky/quib.hpp"
#include "sticky/quib2d.hpp"
#include "sticky/summary.hpp"

namespace Quibbledorn {

namespace {

// Q must name a ConnectedObjectData and a FilterProperties with these four nested filters, or the
// instantiation does not compile. A filter kind added to both components belongs here; one that a
// single component has goes in that dimension's list.
template <class Q>
void RegisterCommon() {
  using orbitkit::RegisterType;
  using Filter = typename Q::FilterProperties;
  RegisterType<Q>();
  RegisterType<typename Q::ConnectedObjectData>();
  RegisterType<Filter>();
  RegisterType<typename Filter::GameObjectFilter>();
  RegisterType<typename Filter::TagFilter>();
  RegisterType<typename Filter::BoundsFilter>();
  RegisterType<typename Filter::PhysicMaterialFilter>();
}

void Register3D() {
  using orbitkit::RegisterType;
  RegisterCommon<Quib>();
  // The event and debug records are one C++ type each for both components, with one stored name,
  // so they are registered here and not repeated in Register2D.
  RegisterType<Quib::EventProperties>();
  RegisterType<Quib::DebugProperties>();
  RegisterType<Quib::FixedJointProperties>();
  RegisterType<Quib::CharacterJointProperties>();
  RegisterType<Quib::CharacterJointProperties::TwistLimitSpring>();
  RegisterType<Quib::CharacterJointProperties::TwistLimit>();
  RegisterType<Quib::CharacterJointProperties::SwingLimitSpring>();
  RegisterType<Quib::CharacterJointProperties::SwingLimit>();
  RegisterType<Quib::SpringJointProperties>();
  RegisterType<Quib::HingeJointProperties>();
  RegisterType<Quib::HingeJointProperties::JointSpring>();
  RegisterType<Quib::HingeJointProperties::JointMotor>();
  RegisterType<Quib::HingeJointProperties::JointLimits>();
  RegisterType<Quib::ConfigurableJointProperties>();
  RegisterType<Quib::ConfigurableJointProperties::JointDrive>();
}

void Register2D() {
  using orbitkit::RegisterType;
  RegisterCommon<Quib2D>();
  RegisterType<Quib2D::FixedJointProperties>();
  RegisterType<Quib2D::SpringJointProperties>();
  RegisterType<Quib2D::DistanceJointProperties>();
  RegisterType<Quib2D::FrictionJointProperties>();
  RegisterType<Quib2D::HingeJointProperties>();
  RegisterType<Quib2D::HingeJointProperties::JointMotor>();
  RegisterType<Quib2D::HingeJointProperties::JointAngleLimits>();
  RegisterType<Quib2D::RelativeJointProperties>();
  RegisterType<Quib2D::SliderJointProperties>();
  RegisterType<Quib2D::SliderJointProperties::JointTranslationLimits>();
  RegisterType<Quib2D::TargetJointProperties>();
  RegisterType<Quib2D::WheelJointProperties>();
  RegisterType<Quib2D::WheelJointProperties::Suspension>();
}

// Every program that links the sticky library knows its types and its summary.
const orbitkit::SystemEntry kStickySystem("sticky", &RegisterStickyTypes);

}  // namespace

void RegisterStickyTypes() {
  Register3D();
  Register2D();
  orbitkit::RegisterSummary("sticky components", &MakeStickySummary);
}

}  // namespace Quibbledorn
