/*
 * Gives each settings record of the five joint kinds, and each record nested in them, a name and a
 * list of named fields through an orbitkit type builder. Every Describe works alike: it sets the
 * type's name, then pairs a string with a pointer to the data member that holds the value. Fields
 * whose type is a nested record point at the shared pointer, and that record's own contents are
 * listed in its own Describe. Nothing here reads or changes a record, and the field order follows
 * the member declarations in the header.
 */
#include "sticky/joint_settings.hpp"

namespace Quibbledorn::joint_settings {

// Being a static member, it can take pointers to the private fields directly, without going
// through the accessors. That bypasses no logic, since the accessors only read or write. The
// string and the member pointer are independent: renaming the C++ member leaves the described name
// as it was, while editing the string changes it.
void FixedJointProperties::Describe(orbitkit::TypeBuilder<FixedJointProperties>& t) {
  // The described name doesn't follow the C++ namespace, which is joint_settings, so moving the
  // class must not change this string by accident.
  t.Name("Quibbledorn.Quib.FixedJointProperties");
  // A fresh record already holds +inf here and in breakTorque, so both need the rule that admits
  // infinity. The other numbers of this record start finite and carry no such rule.
  t.Field("breakForce", &FixedJointProperties::breakForce)
      .Numbers(orbitkit::NumberRule::AllowInfinity);
  t.Field("breakTorque", &FixedJointProperties::breakTorque)
      .Numbers(orbitkit::NumberRule::AllowInfinity);
  t.Field("enableCollision", &FixedJointProperties::enableCollision);
  t.Field("enablePreprocessing", &FixedJointProperties::enablePreprocessing);
  t.Field("massScale", &FixedJointProperties::massScale);
  t.Field("connectedMassScale", &FixedJointProperties::connectedMassScale);
}

// Lists the same two fields as SwingLimitSpring, but it is a separate type with its own name, and
// the two can't stand in for each other in a field.
void CharacterJointProperties::TwistLimitSpring::Describe(
    orbitkit::TypeBuilder<CharacterJointProperties::TwistLimitSpring>& t) {
  t.Name("Quibbledorn.Quib.CharacterJointProperties.TwistLimitSpring");
  t.Field("spring", &CharacterJointProperties::TwistLimitSpring::spring);
  t.Field("damper", &CharacterJointProperties::TwistLimitSpring::damper);
}

// Serves both ends of the twist range and also five limits of the configurable joint, so a field
// added or renamed here shows up in both joint kinds.
void CharacterJointProperties::TwistLimit::Describe(
    orbitkit::TypeBuilder<CharacterJointProperties::TwistLimit>& t) {
  t.Name("Quibbledorn.Quib.CharacterJointProperties.TwistLimit");
  t.Field("limit", &CharacterJointProperties::TwistLimit::limit);
  t.Field("bounciness", &CharacterJointProperties::TwistLimit::bounciness);
  t.Field("contactDistance", &CharacterJointProperties::TwistLimit::contactDistance);
}

// Also the type of the configurable joint's three limit springs, which therefore carry a type name
// from the character joint.
void CharacterJointProperties::SwingLimitSpring::Describe(
    orbitkit::TypeBuilder<CharacterJointProperties::SwingLimitSpring>& t) {
  t.Name("Quibbledorn.Quib.CharacterJointProperties.SwingLimitSpring");
  t.Field("spring", &CharacterJointProperties::SwingLimitSpring::spring);
  t.Field("damper", &CharacterJointProperties::SwingLimitSpring::damper);
}

// Has the same field names as TwistLimit but another default: a fresh swing limit is 40, a fresh
// twist limit 0. Using one type for both would change what new records start with.
void CharacterJointProperties::SwingLimit::Describe(
    orbitkit::TypeBuilder<CharacterJointProperties::SwingLimit>& t) {
  t.Name("Quibbledorn.Quib.CharacterJointProperties.SwingLimit");
  t.Field("limit", &CharacterJointProperties::SwingLimit::limit);
  t.Field("bounciness", &CharacterJointProperties::SwingLimit::bounciness);
  t.Field("contactDistance", &CharacterJointProperties::SwingLimit::contactDistance);
}

void CharacterJointProperties::Describe(orbitkit::TypeBuilder<CharacterJointProperties>& t) {
  t.Name("Quibbledorn.Quib.CharacterJointProperties");
  t.Field("twistLimitSpring", &CharacterJointProperties::twistLimitSpring);
  // The low and high limits start as two separate instances of one type. After a setter call both
  // may refer to the same instance, and then an edit through one shows in the other.
  t.Field("lowTwistLimit", &CharacterJointProperties::lowTwistLimit);
  t.Field("highTwistLimit", &CharacterJointProperties::highTwistLimit);
  t.Field("swingLimitSpring", &CharacterJointProperties::swingLimitSpring);
  t.Field("swing1Limit", &CharacterJointProperties::swing1Limit);
  t.Field("swing2Limit", &CharacterJointProperties::swing2Limit);
  t.Field("enableProjection", &CharacterJointProperties::enableProjection);
  t.Field("projectionDistance", &CharacterJointProperties::projectionDistance);
  t.Field("projectionAngle", &CharacterJointProperties::projectionAngle);
  t.Field("breakForce", &CharacterJointProperties::breakForce)
      .Numbers(orbitkit::NumberRule::AllowInfinity);
  t.Field("breakTorque", &CharacterJointProperties::breakTorque)
      .Numbers(orbitkit::NumberRule::AllowInfinity);
  t.Field("enableCollision", &CharacterJointProperties::enableCollision);
  t.Field("enablePreprocessing", &CharacterJointProperties::enablePreprocessing);
  t.Field("massScale", &CharacterJointProperties::massScale);
  t.Field("connectedMassScale", &CharacterJointProperties::connectedMassScale);
}

void SpringJointProperties::Describe(orbitkit::TypeBuilder<SpringJointProperties>& t) {
  t.Name("Quibbledorn.Quib.SpringJointProperties");
  // A plain number here, unlike the hinge's field of the same name, which refers to a nested
  // record.
  t.Field("spring", &SpringJointProperties::spring);
  t.Field("damper", &SpringJointProperties::damper);
  t.Field("minDistance", &SpringJointProperties::minDistance);
  t.Field("maxDistance", &SpringJointProperties::maxDistance);
  t.Field("tolerance", &SpringJointProperties::tolerance);
  t.Field("breakForce", &SpringJointProperties::breakForce)
      .Numbers(orbitkit::NumberRule::AllowInfinity);
  t.Field("breakTorque", &SpringJointProperties::breakTorque)
      .Numbers(orbitkit::NumberRule::AllowInfinity);
  t.Field("enableCollision", &SpringJointProperties::enableCollision);
  t.Field("enablePreprocessing", &SpringJointProperties::enablePreprocessing);
  t.Field("massScale", &SpringJointProperties::massScale);
  t.Field("connectedMassScale", &SpringJointProperties::connectedMassScale);
}

void HingeJointProperties::JointSpring::Describe(
    orbitkit::TypeBuilder<HingeJointProperties::JointSpring>& t) {
  t.Name("Quibbledorn.Quib.HingeJointProperties.JointSpring");
  t.Field("spring", &HingeJointProperties::JointSpring::spring);
  t.Field("damper", &HingeJointProperties::JointSpring::damper);
  t.Field("targetPosition", &HingeJointProperties::JointSpring::targetPosition);
}

void HingeJointProperties::JointMotor::Describe(
    orbitkit::TypeBuilder<HingeJointProperties::JointMotor>& t) {
  t.Name("Quibbledorn.Quib.HingeJointProperties.JointMotor");
  t.Field("targetVelocity", &HingeJointProperties::JointMotor::targetVelocity);
  t.Field("force", &HingeJointProperties::JointMotor::force);
  t.Field("freeSpin", &HingeJointProperties::JointMotor::freeSpin);
}

// The two ends are described as independent numbers, both 0 in a fresh record, and no ordering
// between them is enforced here or in the setters.
void HingeJointProperties::JointLimits::Describe(
    orbitkit::TypeBuilder<HingeJointProperties::JointLimits>& t) {
  t.Name("Quibbledorn.Quib.HingeJointProperties.JointLimits");
  t.Field("min", &HingeJointProperties::JointLimits::min);
  t.Field("max", &HingeJointProperties::JointLimits::max);
  t.Field("bounciness", &HingeJointProperties::JointLimits::bounciness);
  t.Field("bounceMinVelocity", &HingeJointProperties::JointLimits::bounceMinVelocity);
  t.Field("contactDistance", &HingeJointProperties::JointLimits::contactDistance);
}

void HingeJointProperties::Describe(orbitkit::TypeBuilder<HingeJointProperties>& t) {
  t.Name("Quibbledorn.Quib.HingeJointProperties");
  // Each switch is stored apart from the record it goes with. Setting useSpring to false leaves
  // the spring record and its values in place, and the same holds for the motor and the limits.
  t.Field("useSpring", &HingeJointProperties::useSpring);
  t.Field("spring", &HingeJointProperties::spring);
  t.Field("useMotor", &HingeJointProperties::useMotor);
  t.Field("motor", &HingeJointProperties::motor);
  t.Field("useLimits", &HingeJointProperties::useLimits);
  t.Field("limits", &HingeJointProperties::limits);
  t.Field("breakForce", &HingeJointProperties::breakForce)
      .Numbers(orbitkit::NumberRule::AllowInfinity);
  t.Field("breakTorque", &HingeJointProperties::breakTorque)
      .Numbers(orbitkit::NumberRule::AllowInfinity);
  t.Field("enableCollision", &HingeJointProperties::enableCollision);
  t.Field("enablePreprocessing", &HingeJointProperties::enablePreprocessing);
  t.Field("massScale", &HingeJointProperties::massScale);
  t.Field("connectedMassScale", &HingeJointProperties::connectedMassScale);
}

void ConfigurableJointProperties::JointDrive::Describe(
    orbitkit::TypeBuilder<ConfigurableJointProperties::JointDrive>& t) {
  t.Name("Quibbledorn.Quib.ConfigurableJointProperties.JointDrive");
  t.Field("positionSpring", &ConfigurableJointProperties::JointDrive::positionSpring);
  t.Field("positionDamper", &ConfigurableJointProperties::JointDrive::positionDamper);
  // Needs no infinity rule, because the default is a very large but finite float.
  t.Field("maximumForce", &ConfigurableJointProperties::JointDrive::maximumForce);
}

// The widest of the records: it borrows its limits and limit springs from the character joint and
// adds six drives of its own type, each a separate instance in a fresh record.
void ConfigurableJointProperties::Describe(orbitkit::TypeBuilder<ConfigurableJointProperties>& t) {
  t.Name("Quibbledorn.Quib.ConfigurableJointProperties");
  t.Field("xMotion", &ConfigurableJointProperties::xMotion);
  t.Field("yMotion", &ConfigurableJointProperties::yMotion);
  t.Field("zMotion", &ConfigurableJointProperties::zMotion);
  t.Field("angularXMotion", &ConfigurableJointProperties::angularXMotion);
  t.Field("angularYMotion", &ConfigurableJointProperties::angularYMotion);
  t.Field("angularZMotion", &ConfigurableJointProperties::angularZMotion);
  t.Field("linearLimitSpring", &ConfigurableJointProperties::linearLimitSpring);
  // Shares its type with the angular limits below, so the same limit field is a distance here and
  // degrees there.
  t.Field("linearLimit", &ConfigurableJointProperties::linearLimit);
  t.Field("angularXLimitSpring", &ConfigurableJointProperties::angularXLimitSpring);
  t.Field("lowAngularXLimit", &ConfigurableJointProperties::lowAngularXLimit);
  t.Field("highAngularXLimit", &ConfigurableJointProperties::highAngularXLimit);
  // The string must keep this spelling, since it is the stored name; correcting it would turn it
  // into a different field for anything that looks it up by name.
  t.Field("angularYZLinitSpring", &ConfigurableJointProperties::angularYZLinitSpring);
  t.Field("angularYLimit", &ConfigurableJointProperties::angularYLimit);
  t.Field("angularZLimit", &ConfigurableJointProperties::angularZLimit);
  t.Field("targetPosition", &ConfigurableJointProperties::targetPosition);
  t.Field("targetVelocity", &ConfigurableJointProperties::targetVelocity);
  t.Field("xDrive", &ConfigurableJointProperties::xDrive);
  t.Field("yDrive", &ConfigurableJointProperties::yDrive);
  t.Field("zDrive", &ConfigurableJointProperties::zDrive);
  // A fresh record holds (0, 0, 0, 0), which has length 0 and so can't be normalised into a
  // rotation.
  t.Field("targetRotation", &ConfigurableJointProperties::targetRotation);
  t.Field("targetAngularVelocity", &ConfigurableJointProperties::targetAngularVelocity);
  t.Field("rotationDriveMode", &ConfigurableJointProperties::rotationDriveMode);
  t.Field("angularXDrive", &ConfigurableJointProperties::angularXDrive);
  t.Field("angularYZDrive", &ConfigurableJointProperties::angularYZDrive);
  t.Field("slerpDrive", &ConfigurableJointProperties::slerpDrive);
  t.Field("projectionMode", &ConfigurableJointProperties::projectionMode);
  t.Field("projectionDistance", &ConfigurableJointProperties::projectionDistance);
  t.Field("projectionAngle", &ConfigurableJointProperties::projectionAngle);
  t.Field("configuredInWorldSpace", &ConfigurableJointProperties::configuredInWorldSpace);
  t.Field("swapBodies", &ConfigurableJointProperties::swapBodies);
  t.Field("enableCollision", &ConfigurableJointProperties::enableCollision);
  t.Field("enablePreprocessing", &ConfigurableJointProperties::enablePreprocessing);
  t.Field("breakForce", &ConfigurableJointProperties::breakForce)
      .Numbers(orbitkit::NumberRule::AllowInfinity);
  t.Field("breakTorque", &ConfigurableJointProperties::breakTorque)
      .Numbers(orbitkit::NumberRule::AllowInfinity);
}

}  // namespace Quibbledorn::joint_settings
