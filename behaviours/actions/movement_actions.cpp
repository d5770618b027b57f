/*
 * Passes a target position to a rigid body, once or on repeated ticks. ActionEnter looks the body
 * up and keeps a reference; MoveObject, shared by entry and tick, works only through that
 * reference.
 */
#include "behaviours/actions/movement_actions.hpp"

#include "platform/scene/game_object.hpp"

using namespace orbitkit;

void MoveRigidbodyToPosition::Describe(TypeBuilder<MoveRigidbodyToPosition>& t) {
  ActionBuilder a(t, "MoveRigidbodyToPosition");
  a.Category("Custom");
  a.Param("gameObject", &MoveRigidbodyToPosition::gameObject).Required();
  a.Param("targetPosition", &MoveRigidbodyToPosition::targetPosition).Required();
  a.Param("everyFrame", &MoveRigidbodyToPosition::everyFrame);
}

void MoveRigidbodyToPosition::ActionEnter() {
  const GameObject* o = gameObject.Value().Get();
  // Looked up only here, so a change of `gameObject` during the state takes effect at the next
  // entry.
  _rigidbody = o != nullptr ? o->GetComponent<Rigidbody>() : nullptr;
  if (_rigidbody == nullptr) {
    ActionLogError("GameObject must have a Rigidbody component");
    ActionFinish();
    return;
  }
  MoveObject();
  if (!everyFrame.Value()) ActionFinish();
}

void MoveRigidbodyToPosition::ActionTick() {
  if (everyFrame.Value()) MoveObject();
}

void MoveRigidbodyToPosition::MoveObject() {
  if (Rigidbody* body = _rigidbody.Get()) body->MovePosition(targetPosition.Value());
}
