/*
 * Drives the hand from its button and the hint icon from overlap reports. The two meet in the
 * sticky component: Hand writes its `enable` every frame and HandIcon reads it, so the hint goes
 * away once the hand grabs.
 */
#include "demo/sticky/hand.hpp"

#include "platform/input/input.hpp"
#include "platform/physics3d/collider.hpp"

namespace Quibbledorn {

namespace {
// A collider the hand could hold: solid, on a body.
bool Graspable(const orbitkit::Collider& c) {
  return !c.IsTrigger() && c.AttachedRigidbody() != nullptr;
}
}  // namespace

void Hand::Describe(orbitkit::TypeBuilder<Hand>& t) {
  t.Name("Hand");
  t.Field("inputControl", &Hand::inputControl);
  t.Field("quib", &Hand::quib);
  t.Setter("InputControl", &Hand::inputControl);
  t.Setter("Quib", &Hand::quib);
  t.Operation("SetBroke", &Hand::SetBroke);
}

void Hand::OnFrame() {
  const orbitkit::Input& input = orbitkit::Input::Get();
  isPressed = input.GetButton(inputControl);
  // Press, break, still held: `isPressed && !broke` is false. The release clears `broke`, and the
  // next press switches on again.
  if (input.GetButtonUp(inputControl)) broke = false;
  if (quib)
    quib->Enable(isPressed && !broke);
  else
    missing.Report(*this, "no sticky component (quib) to switch");
}

void HandIcon::Describe(orbitkit::TypeBuilder<HandIcon>& t) {
  t.Name("HandIcon");
  t.Field("icon", &HandIcon::icon);
  t.Field("quib", &HandIcon::quib);
  t.Setter("Icon", &HandIcon::icon);
  t.Setter("Quib", &HandIcon::quib);
}

void HandIcon::OnWake() {
  // An icon authored as on would otherwise show before the first frame decides.
  if (icon) icon->SetActive(false);
}

void HandIcon::OnDisable() {
  found = false;
  if (icon) icon->SetActive(false);
}

void HandIcon::OnOverlapStay(orbitkit::Collider& other) {
  // Only sets, so a trigger or a collider without a body cannot hide the hint another one earned.
  if (Graspable(other)) found = true;
}

void HandIcon::OnOverlapEnd(orbitkit::Collider& other) {
  if (Graspable(other)) found = false;
}

void HandIcon::OnFrame() {
  if (!icon || !quib) {
    missing.Report(*this, "no icon or sticky component (quib)");
    return;
  }
  icon->SetActive(!quib->Enable() && found);
}

}  // namespace Quibbledorn
