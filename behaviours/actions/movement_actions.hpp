#pragma once
// MoveRigidbodyToPosition: moves the rigid body of `gameObject` to `targetPosition` through the
// physics engine's move (taken by the next physics step, not a write of the transform).
//   entry  finds the body; none (or no object): "GameObject must have a Rigidbody component"
//          through ActionLogError, and finishes; otherwise one move, then finishes unless
//          `everyFrame` reads true;
//   tick   one move while `everyFrame` reads true (both are read anew each time); a body
//          destroyed since the entry is not moved.

#include "platform/machine/machine_action.hpp"
#include "platform/physics3d/rigidbody.hpp"

class MoveRigidbodyToPosition final : public orbitkit::MachineAction {
 public:
  static void Describe(orbitkit::TypeBuilder<MoveRigidbodyToPosition>& t);
  void ActionEnter() override;
  void ActionTick() override;
  void MoveObject();

  orbitkit::SceneObjectVar gameObject;
  orbitkit::Vec3fVar targetPosition;
  orbitkit::FlagVar everyFrame;

 private:
  orbitkit::Ref<orbitkit::Rigidbody> _rigidbody;
};
