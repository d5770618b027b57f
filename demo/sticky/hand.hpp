#pragma once
// Hand and HandIcon: the grabbing hand of the first-person sticky demonstration. The hand holds a
// sticky component (Quib) switched on only while its button is held: whatever the hand touches
// then sticks to it, and releasing the button switches the component off, which lets go of
// everything at its next physics step.
//
// Hand, frame:
//   1. `isPressed` = the button named `inputControl` is held;
//   2. the button went up this frame: `broke` is cleared;
//   3. the sticky component's `enable` = `isPressed` and not `broke`.
// SetBroke (for scenes to bind, as to the sticky component's joint-break list) sets `broke`: the
// hand grabs nothing until the button has been released once. Without a sticky component step 3
// is skipped, with one error.
//
// HandIcon (on an object with a trigger collider that marks the hand's reach): shows `icon` while
// something graspable is in reach and the hand holds nothing.
//   wake           `icon` off;
//   overlap stay   another collider that is no trigger and has a rigid body: `found` is set;
//   overlap end    such a collider: `found` is cleared (the first of two bodies to leave clears
//                  it until the next overlap stay of the other);
//   frame          `icon` is on exactly when the sticky component's `enable` is off and `found`;
//   disable        `icon` off and `found` cleared: a hand put away (its tool switched off) shows
//                  no hint, and hears no overlap end while it is away.
// Without an icon or a sticky component the frame is skipped, with one error. The player's own
// capsule has a body too: keep the reach out of it.

#include <string>

#include "demo/kit_log.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/type_info.hpp"
#include "sticky/quib.hpp"

namespace Quibbledorn {

class Hand final : public orbitkit::Behaviour {
 public:
  static void Describe(orbitkit::TypeBuilder<Hand>& t);

  const std::string& InputControl() const { return inputControl; }
  void InputControl(std::string value) { inputControl = std::move(value); }
  orbitkit::Ref<Quibbledorn::Quib> Quib() const { return quib; }
  void Quib(orbitkit::Ref<Quibbledorn::Quib> value) { quib = value; }
  bool IsPressed() const { return isPressed; }
  bool Broke() const { return broke; }

  void SetBroke() { broke = true; }

  void OnFrame() override;

 private:
  std::string inputControl = "Fire1";
  orbitkit::Ref<Quibbledorn::Quib> quib;
  // Run-time state.
  bool isPressed = false;
  bool broke = false;
  orbitkit::demo::MissingPieces missing;
};

class HandIcon final : public orbitkit::Behaviour {
 public:
  static void Describe(orbitkit::TypeBuilder<HandIcon>& t);

  orbitkit::Ref<orbitkit::GameObject> Icon() const { return icon; }
  void Icon(orbitkit::Ref<orbitkit::GameObject> value) { icon = value; }
  orbitkit::Ref<Quibbledorn::Quib> Quib() const { return quib; }
  void Quib(orbitkit::Ref<Quibbledorn::Quib> value) { quib = value; }
  bool Found() const { return found; }

  void OnWake() override;
  void OnDisable() override;
  void OnOverlapStay(orbitkit::Collider& other) override;
  void OnOverlapEnd(orbitkit::Collider& other) override;
  void OnFrame() override;

 private:
  orbitkit::Ref<orbitkit::GameObject> icon;
  orbitkit::Ref<Quibbledorn::Quib> quib;
  bool found = false;  // run-time state
  orbitkit::demo::MissingPieces missing;
};

}  // namespace Quibbledorn
