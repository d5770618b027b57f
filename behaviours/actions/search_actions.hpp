#pragma once
// State actions that find objects by tag, name or distance and test whether an object is active.
// "Active" is active in the hierarchy (the object and all its parents); searches see active
// objects only, in scene order (depth first). An object parameter that is none counts as an
// inactive object.
//
//   CheckGameObjectActive        on entry: stores the test in `saveAs`, then sends
//                                `activeEvent` or `inactiveEvent`; finishes.
//   CheckGameObjectActiveStatus  on entry: stores the test in `storeResult`; finishes.
//   FindGameObjectByTagAndName   one search on entry (and on every tick while `everyFrame`):
//                                the first object with the tag, or the first of those with
//                                exactly that name; `found` tells whether one was stored
//                                (`gameObject` keeps its value otherwise). No object with the
//                                tag: `tagNotExistEvent`, then `found` false. Finishes on entry
//                                unless `everyFrame`.
//   FindGameObjectsByTag         on entry and every tick: every object with the tag into
//                                `gameObjects`; none and `tagNotFoundEvent` set: sends it.
//                                Never finishes.
//   FindClosestGameObject        every tick: the nearest other object (filtered by `tag` unless
//                                it is empty) into `closestGameObject` and its distance into
//                                `distance` (none and +infinity when there is none; with a tag,
//                                `tagNotFoundEvent` too). The reference object itself is never
//                                the answer. A reference object that is none: an error once per
//                                entry, nothing written. Never finishes.

#include "platform/machine/machine_action.hpp"

class CheckGameObjectActive final : public orbitkit::MachineAction {
 public:
  static void Describe(orbitkit::TypeBuilder<CheckGameObjectActive>& t);
  void ActionEnter() override;

  orbitkit::SceneObjectVar gameObject;
  orbitkit::FlagVar saveAs;
  orbitkit::MachineEventRef activeEvent;
  orbitkit::MachineEventRef inactiveEvent;
};

namespace YourNameSpace {

class CheckGameObjectActiveStatus final : public orbitkit::MachineAction {
 public:
  static void Describe(orbitkit::TypeBuilder<CheckGameObjectActiveStatus>& t);
  void ActionReset() override;
  void ActionEnter() override;

  orbitkit::SceneObjectVar gameObject;
  orbitkit::FlagVar storeResult;
};

}  // namespace YourNameSpace

class FindGameObjectByTagAndName final : public orbitkit::MachineAction {
 public:
  static void Describe(orbitkit::TypeBuilder<FindGameObjectByTagAndName>& t);
  void ActionReset() override;
  void ActionEnter() override;
  void ActionTick() override;

  orbitkit::TextVarRef tag;
  orbitkit::TextVarRef name;
  bool everyFrame = false;
  orbitkit::SceneObjectVar gameObject;
  orbitkit::FlagVar found;
  orbitkit::MachineEventRef tagNotExistEvent;

 private:
  void Search();
};

namespace MyCustomActions {

class FindGameObjectsByTag final : public orbitkit::MachineAction {
 public:
  static void Describe(orbitkit::TypeBuilder<FindGameObjectsByTag>& t);
  void ActionReset() override;
  void ActionEnter() override { Search(); }
  void ActionTick() override { Search(); }

  orbitkit::TextVarRef tag;
  orbitkit::ObjectArrayVar gameObjects;
  orbitkit::MachineEventRef tagNotFoundEvent;

 private:
  void Search();
};

}  // namespace MyCustomActions

namespace YourNamespace {

class FindClosestGameObject final : public orbitkit::MachineAction {
 public:
  static void Describe(orbitkit::TypeBuilder<FindClosestGameObject>& t);
  void ActionReset() override;
  void ActionEnter() override { reported_ = false; }
  void ActionTick() override;

  orbitkit::SceneObjectVar gameObject;
  orbitkit::TextVarRef tag;
  orbitkit::SceneObjectVar closestGameObject;
  orbitkit::NumberVar distance;
  orbitkit::MachineEventRef tagNotFoundEvent;

 private:
  bool reported_ = false;
};

}  // namespace YourNamespace
