#pragma once
// State actions that place objects, refuse positions already taken, and tell on which side of
// the world origin an object stands.
//
//   AssignVector3Positions   on entry, moves six objects to six world positions (object i to
//                            position i), writes the last position into `result` and finishes.
//                            Arrays of another length: an error in the engine log, nothing
//                            moved, no finish. An object that is none is skipped.
//   AvoidSelectedPosition    on entry, accepts `position` (appends it to the list, sends
//                            `successEvent`) unless the list already holds it exactly, or there
//                            is no list (sends `failEvent`). The list is the SelectedPositions
//                            component of `referenceObject`, the same on every entry; with no
//                            reference object it is a new empty list. Never finishes.
//   GetPositionAndSendEvent  every tick, reads the object's world position once and sends the
//                            x event (below 0, above 0, else neutral: 0 or not a number), then
//                            the y event. Never finishes. No object: an error once per entry,
//                            no event.

#include <vector>

#include "platform/machine/machine_action.hpp"
#include "platform/scene/component.hpp"

// Keeps the positions that AvoidSelectedPosition has accepted for a reference object (run-time
// state only; not stored with the scene).
class SelectedPositions final : public orbitkit::Component {
 public:
  static void Describe(orbitkit::TypeBuilder<SelectedPositions>& t);
  void Clear() { positions.clear(); }

  std::vector<orbitkit::Vec3f> positions;
};

class AssignVector3Positions final : public orbitkit::MachineAction {
 public:
  static void Describe(orbitkit::TypeBuilder<AssignVector3Positions>& t);
  void ActionEnter() override;

  std::vector<orbitkit::SceneObjectVar> gameObjects;
  std::vector<orbitkit::Vec3fVar> positions;
  orbitkit::Vec3fVar result;
};

class AvoidSelectedPosition final : public orbitkit::MachineAction {
 public:
  static void Describe(orbitkit::TypeBuilder<AvoidSelectedPosition>& t);
  void ActionEnter() override;

  orbitkit::Vec3fVar position;
  orbitkit::SceneObjectVar referenceObject;
  orbitkit::MachineEventRef successEvent;
  orbitkit::MachineEventRef failEvent;

 private:
  std::vector<orbitkit::Vec3f>* selectedPositions =
      nullptr;                            // the list in use since the last entry
  std::vector<orbitkit::Vec3f> newList_;  // the new list of an entry without a reference object
};

class GetPositionAndSendEvent final : public orbitkit::MachineAction {
 public:
  static void Describe(orbitkit::TypeBuilder<GetPositionAndSendEvent>& t);
  void ActionEnter() override { reported_ = false; }
  void ActionTick() override;

  orbitkit::SceneObjectVar gameObject;
  orbitkit::MachineEventRef minusXEvent;
  orbitkit::MachineEventRef plusXEvent;
  orbitkit::MachineEventRef neutralXEvent;
  orbitkit::MachineEventRef minusYEvent;
  orbitkit::MachineEventRef plusYEvent;
  orbitkit::MachineEventRef neutralYEvent;

 private:
  bool reported_ = false;
};
