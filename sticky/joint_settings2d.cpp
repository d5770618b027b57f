#include "sticky/joint_settings2d.hpp"

namespace Quibbledorn::joint_settings2d {

void FixedJointProperties::Describe(orbitkit::TypeBuilder<FixedJointProperties>& t) {
  t.Name("Quibbledorn.Quib2D.FixedJointProperties");
  t.Field("enableCollision", &FixedJointProperties::enableCollision);
  t.Field("dampingRatio", &FixedJointProperties::dampingRatio);
  t.Field("frequency", &FixedJointProperties::frequency);
  t.Field("breakForce", &FixedJointProperties::breakForce)
      .Numbers(orbitkit::NumberRule::AllowInfinity);
  t.Field("breakTorque", &FixedJointProperties::breakTorque)
      .Numbers(orbitkit::NumberRule::AllowInfinity);
}

void SpringJointProperties::Describe(orbitkit::TypeBuilder<SpringJointProperties>& t) {
  t.Name("Quibbledorn.Quib2D.SpringJointProperties");
  t.Field("enableCollision", &SpringJointProperties::enableCollision);
  t.Field("distance", &SpringJointProperties::distance);
  t.Field("dampingRatio", &SpringJointProperties::dampingRatio);
  t.Field("frequency", &SpringJointProperties::frequency);
  t.Field("breakForce", &SpringJointProperties::breakForce)
      .Numbers(orbitkit::NumberRule::AllowInfinity);
  t.Field("breakTorque", &SpringJointProperties::breakTorque)
      .Numbers(orbitkit::NumberRule::AllowInfinity);
}

void DistanceJointProperties::Describe(orbitkit::TypeBuilder<DistanceJointProperties>& t) {
  t.Name("Quibbledorn.Quib2D.DistanceJointProperties");
  t.Field("enableCollision", &DistanceJointProperties::enableCollision);
  t.Field("distance", &DistanceJointProperties::distance);
  t.Field("maxDistanceOnly", &DistanceJointProperties::maxDistanceOnly);
  t.Field("breakForce", &DistanceJointProperties::breakForce)
      .Numbers(orbitkit::NumberRule::AllowInfinity);
  t.Field("breakTorque", &DistanceJointProperties::breakTorque)
      .Numbers(orbitkit::NumberRule::AllowInfinity);
}

void FrictionJointProperties::Describe(orbitkit::TypeBuilder<FrictionJointProperties>& t) {
  t.Name("Quibbledorn.Quib2D.FrictionJointProperties");
  t.Field("enableCollision", &FrictionJointProperties::enableCollision);
  t.Field("maxForce", &FrictionJointProperties::maxForce);
  t.Field("maxTorque", &FrictionJointProperties::maxTorque);
  t.Field("breakForce", &FrictionJointProperties::breakForce)
      .Numbers(orbitkit::NumberRule::AllowInfinity);
  t.Field("breakTorque", &FrictionJointProperties::breakTorque)
      .Numbers(orbitkit::NumberRule::AllowInfinity);
}

void HingeJointProperties::JointMotor::Describe(
    orbitkit::TypeBuilder<HingeJointProperties::JointMotor>& t) {
  t.Name("Quibbledorn.Quib2D.HingeJointProperties.JointMotor");
  t.Field("motorSpeed", &HingeJointProperties::JointMotor::motorSpeed);
  t.Field("maximumMotorForce", &HingeJointProperties::JointMotor::maximumMotorForce);
}

void HingeJointProperties::JointAngleLimits::Describe(
    orbitkit::TypeBuilder<HingeJointProperties::JointAngleLimits>& t) {
  t.Name("Quibbledorn.Quib2D.HingeJointProperties.JointAngleLimits");
  t.Field("lowerAngle", &HingeJointProperties::JointAngleLimits::lowerAngle);
  t.Field("upperAngle", &HingeJointProperties::JointAngleLimits::upperAngle);
}

void HingeJointProperties::Describe(orbitkit::TypeBuilder<HingeJointProperties>& t) {
  t.Name("Quibbledorn.Quib2D.HingeJointProperties");
  t.Field("enableCollision", &HingeJointProperties::enableCollision);
  t.Field("useMotor", &HingeJointProperties::useMotor);
  t.Field("motor", &HingeJointProperties::motor);
  t.Field("useLimits", &HingeJointProperties::useLimits);
  t.Field("angleLimits", &HingeJointProperties::angleLimits);
  t.Field("breakForce", &HingeJointProperties::breakForce)
      .Numbers(orbitkit::NumberRule::AllowInfinity);
  t.Field("breakTorque", &HingeJointProperties::breakTorque)
      .Numbers(orbitkit::NumberRule::AllowInfinity);
}

void RelativeJointProperties::Describe(orbitkit::TypeBuilder<RelativeJointProperties>& t) {
  t.Name("Quibbledorn.Quib2D.RelativeJointProperties");
  t.Field("enableCollision", &RelativeJointProperties::enableCollision);
  t.Field("maxForce", &RelativeJointProperties::maxForce);
  t.Field("maxTorque", &RelativeJointProperties::maxTorque);
  t.Field("correctionScale", &RelativeJointProperties::correctionScale);
  t.Field("autoConfigureOffset", &RelativeJointProperties::autoConfigureOffset);
  t.Field("linearOffset", &RelativeJointProperties::linearOffset);
  t.Field("angularOffset", &RelativeJointProperties::angularOffset);
  t.Field("breakForce", &RelativeJointProperties::breakForce)
      .Numbers(orbitkit::NumberRule::AllowInfinity);
  t.Field("breakTorque", &RelativeJointProperties::breakTorque)
      .Numbers(orbitkit::NumberRule::AllowInfinity);
}

void SliderJointProperties::JointTranslationLimits::Describe(
    orbitkit::TypeBuilder<SliderJointProperties::JointTranslationLimits>& t) {
  t.Name("Quibbledorn.Quib2D.SliderJointProperties.JointTranslationLimits");
  t.Field("lowerTranslation", &SliderJointProperties::JointTranslationLimits::lowerTranslation);
  t.Field("upperTranslation", &SliderJointProperties::JointTranslationLimits::upperTranslation);
}

void SliderJointProperties::Describe(orbitkit::TypeBuilder<SliderJointProperties>& t) {
  t.Name("Quibbledorn.Quib2D.SliderJointProperties");
  t.Field("enableCollision", &SliderJointProperties::enableCollision);
  t.Field("angle", &SliderJointProperties::angle);
  t.Field("useMotor", &SliderJointProperties::useMotor);
  t.Field("motor", &SliderJointProperties::motor);
  t.Field("useLimits", &SliderJointProperties::useLimits);
  t.Field("translateLimits", &SliderJointProperties::translateLimits);
  t.Field("breakForce", &SliderJointProperties::breakForce)
      .Numbers(orbitkit::NumberRule::AllowInfinity);
  t.Field("breakTorque", &SliderJointProperties::breakTorque)
      .Numbers(orbitkit::NumberRule::AllowInfinity);
}

void TargetJointProperties::Describe(orbitkit::TypeBuilder<TargetJointProperties>& t) {
  t.Name("Quibbledorn.Quib2D.TargetJointProperties");
  t.Field("enableCollision", &TargetJointProperties::enableCollision);
  t.Field("maxForce", &TargetJointProperties::maxForce);
  t.Field("dampingRatio", &TargetJointProperties::dampingRatio);
  t.Field("frequency", &TargetJointProperties::frequency);
  t.Field("breakForce", &TargetJointProperties::breakForce)
      .Numbers(orbitkit::NumberRule::AllowInfinity);
  t.Field("breakTorque", &TargetJointProperties::breakTorque)
      .Numbers(orbitkit::NumberRule::AllowInfinity);
}

void WheelJointProperties::Suspension::Describe(
    orbitkit::TypeBuilder<WheelJointProperties::Suspension>& t) {
  t.Name("Quibbledorn.Quib2D.WheelJointProperties.Suspension");
  t.Field("dampingRatio", &WheelJointProperties::Suspension::dampingRatio);
  t.Field("frequency", &WheelJointProperties::Suspension::frequency);
  t.Field("angle", &WheelJointProperties::Suspension::angle);
}

void WheelJointProperties::Describe(orbitkit::TypeBuilder<WheelJointProperties>& t) {
  t.Name("Quibbledorn.Quib2D.WheelJointProperties");
  t.Field("enableCollision", &WheelJointProperties::enableCollision);
  t.Field("suspensio", &WheelJointProperties::suspensio);
  t.Field("useMotor", &WheelJointProperties::useMotor);
  t.Field("motor", &WheelJointProperties::motor);
  t.Field("breakForce", &WheelJointProperties::breakForce)
      .Numbers(orbitkit::NumberRule::AllowInfinity);
  t.Field("breakTorque", &WheelJointProperties::breakTorque)
      .Numbers(orbitkit::NumberRule::AllowInfinity);
}

}  // namespace Quibbledorn::joint_settings2d
