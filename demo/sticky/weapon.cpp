/*
 * Turns the release of an input button into an animator trigger for the 3D launcher and holds the
 * launch code both launchers share. Weapon's frame only sets the trigger and leaves the shot to
 * FireArrow.
 */
#include "demo/sticky/weapon.hpp"

#include "platform/input/input.hpp"

namespace Quibbledorn {

template <class D>
bool WeaponCore<D>::Released() const {
  return orbitkit::Input::Get().GetButtonUp(inputControl);
}

template <class D>
void WeaponCore<D>::Launch() {
  if (!spawn) {
    missing.Report(*this, "no spawn pool to fire from");
    return;
  }
  const orbitkit::Transform& t = GetTransform();
  spawn->Spawning(D::Nose(t) * power, D::LaunchTorque(t, torque), maxAngularVelocity);
}

// The template bodies live in this file, so a further D needs its own instantiation here.
template class WeaponCore<Kit3D>;
template class WeaponCore<Kit2D>;

void Weapon::Describe(orbitkit::TypeBuilder<Weapon>& t) {
  t.Name("Weapon");
  DescribeShared(t);
}

void Weapon::FireArrow() {
  Launch();
  // The shot does not depend on the animator; without one only the reset is skipped.
  if (animator) animator->ResetTrigger(kFireTrigger);
}

void Weapon::OnFrame() {
  if (!Released()) return;
  if (animator)
    animator->SetTrigger(kFireTrigger);
  else
    missing.Report(*this, "no Animator on its object");
}

void Weapon2D::Describe(orbitkit::TypeBuilder<Weapon2D>& t) {
  t.Name("Weapon2D");
  DescribeShared(t);
}

}  // namespace Quibbledorn
