/*
 * Answers questions about scene objects and writes the answers into machine variables, with events
 * for some outcomes. Two actions check whether an object is active through one shared helper, and
 * three search the scene by tag, name or distance. The searches start afresh each time and keep no
 * candidates between calls. They differ in what a miss does to their outputs, so a machine reading
 * those variables must know which action wrote them.
 */
#include "behaviours/actions/search_actions.hpp"

#include <limits>

#include <glm/geometric.hpp>

#include "platform/machine/state_machine.hpp"
#include "platform/scene/scene.hpp"

using namespace orbitkit;

namespace {
// An object that is none counts as inactive, so callers need no null check of their own.
bool ActiveInHierarchy(const SceneObjectVar& object) {
  const GameObject* o = object.Value().Get();
  return o != nullptr && o->ActiveInHierarchy();
}
}  // namespace

void CheckGameObjectActive::Describe(TypeBuilder<CheckGameObjectActive>& t) {
  ActionBuilder a(t, "CheckGameObjectActive");
  a.Param("gameObject", &CheckGameObjectActive::gameObject).Required();
  a.Param("saveAs", &CheckGameObjectActive::saveAs).Required();
  a.Param("activeEvent", &CheckGameObjectActive::activeEvent).Required();
  a.Param("inactiveEvent", &CheckGameObjectActive::inactiveEvent).Required();
}

void CheckGameObjectActive::ActionEnter() {
  const bool active = ActiveInHierarchy(gameObject);
  // Stored before the event is sent, so whatever reacts to the event reads the new value. For an
  // object that is none this is false, followed by `inactiveEvent`.
  saveAs.Set(active);
  MachineSendEvent(active ? activeEvent : inactiveEvent);
  ActionFinish();
}

// ---------------------------------------------------------------------------------------------

void YourNameSpace::CheckGameObjectActiveStatus::Describe(
    TypeBuilder<CheckGameObjectActiveStatus>& t) {
  ActionBuilder a(t, "CheckGameObjectActiveStatus");
  a.Category("Custom Actions")
      .Tooltip(
          "Checks if a specified gameobject is active or inactive in Hierarchy and save as a Bool "
          "variable");
  a.Param("gameObject", &CheckGameObjectActiveStatus::gameObject)
      .Required()
      .Tooltip("The GameObject to check the active status of");
  a.Param("storeResult", &CheckGameObjectActiveStatus::storeResult)
      .Tooltip("The variable to store the active status");
}

void YourNameSpace::CheckGameObjectActiveStatus::ActionReset() {
  gameObject.Unset();
  storeResult.Unset();
}

void YourNameSpace::CheckGameObjectActiveStatus::ActionEnter() {
  // The variable is the only output here; a machine that has to branch on the result must test it
  // afterwards.
  storeResult.Set(ActiveInHierarchy(gameObject));
  ActionFinish();
}

// ---------------------------------------------------------------------------------------------

void FindGameObjectByTagAndName::Describe(TypeBuilder<FindGameObjectByTagAndName>& t) {
  using Self = FindGameObjectByTagAndName;
  ActionBuilder a(t, "FindGameObjectByTagAndName");
  a.Category("My Custom Actions")
      .Tooltip(
          "Finds a GameObject in the scene filtered by tag and name in an optional Every Frame "
          "option. If the GameObject is found in the scene, it is saved as a Bool variable. An "
          "optional event is also sent if the tag does not exist.");
  a.Param("tag", &Self::tag).Required().Tooltip("The tag of the GameObject to find.");
  a.Param("name", &Self::name)
      .Tooltip(
          "The name of the GameObject to find. Leave blank to find any GameObject with the "
          "specified tag.");
  a.Param("everyFrame", &Self::everyFrame)
      .Tooltip(
          "Check every frame for the GameObject. If not set, the action will only check once.");
  a.Param("gameObject", &Self::gameObject).Tooltip("The variable to store the found GameObject.");
  a.Param("found", &Self::found)
      .Tooltip("The variable to store whether the GameObject was found or not.");
  a.Param("tagNotExistEvent", &Self::tagNotExistEvent)
      .Tooltip("Event to send if the tag does not exist.");
}

void FindGameObjectByTagAndName::ActionReset() {
  tag.Unset();
  name.Unset();
  everyFrame = false;
  gameObject.Unset();
  found.Unset();
  tagNotExistEvent = MachineEventRef();
}

void FindGameObjectByTagAndName::ActionEnter() {
  // One search runs on entry in either mode, so the results are there before the first tick. With
  // `everyFrame` set, the action then stays unfinished and searches again on each tick.
  Search();
  if (!everyFrame) ActionFinish();
}

void FindGameObjectByTagAndName::ActionTick() {
  if (everyFrame) Search();
}

void FindGameObjectByTagAndName::Search() {
  const std::vector<Ref<GameObject>> tagged =
      ActionMachine().GetScene().FindGameObjectsWithTag(tag.Value());
  // The event depends on the search coming back empty, not on a look at the tag itself. With
  // `everyFrame` it is sent again on each tick for as long as that lasts.
  if (tagged.empty()) {
    MachineSendEvent(tagNotExistEvent);
    // Only `found` changes on a miss. `gameObject` may still hold the match of an earlier search,
    // so `found` has to be read first.
    found.Set(false);
    return;
  }
  const std::string& wanted = name.Value();
  // The first match in the order of the list wins. Among objects named A, B, B, a search for B
  // stores the second one; with a blank name, A is stored.
  for (const Ref<GameObject>& o : tagged)
    if (wanted.empty() || o->Name() == wanted) {
      gameObject.Set(o);
      found.Set(true);
      return;
    }
  // Objects carry the tag but none the name: nothing was found (and `gameObject` keeps its value).
  found.Set(false);
}

// ---------------------------------------------------------------------------------------------

void MyCustomActions::FindGameObjectsByTag::Describe(TypeBuilder<FindGameObjectsByTag>& t) {
  ActionBuilder a(t, "FindGameObjectsByTag");
  a.Category("MyCustomActions")
      .Tooltip(
          "Finds the Game Objects in the scene filtered by tag in every frame. Optional send event "
          "to when tag doesnt exists.");
  a.Param("tag", &FindGameObjectsByTag::tag)
      .Required()
      .Tooltip("The tag to filter the Game Objects by.");
  a.Param("gameObjects", &FindGameObjectsByTag::gameObjects)
      .Tooltip("The Game Objects that match the specified tag.");
  a.Param("tagNotFoundEvent", &FindGameObjectsByTag::tagNotFoundEvent)
      .Tooltip("Optional event to send if the specified tag does not exist.");
}

void MyCustomActions::FindGameObjectsByTag::ActionReset() {
  tag.Unset();
  gameObjects.Unset();
  tagNotFoundEvent = MachineEventRef();
}

void MyCustomActions::FindGameObjectsByTag::Search() {
  ObjectArray tagged = ActionMachine().GetScene().FindGameObjectsWithTag(tag.Value());
  // Must be read before the move below, after which the contents of `tagged` can't be relied on.
  const bool none = tagged.empty();
  // Written even when nothing matched, so matches of an earlier search don't linger, and written
  // before the event so that its receiver finds the array already empty.
  gameObjects.Set(std::move(tagged));
  if (none) MachineSendEvent(tagNotFoundEvent);
}

// ---------------------------------------------------------------------------------------------

void YourNamespace::FindClosestGameObject::Describe(TypeBuilder<FindClosestGameObject>& t) {
  ActionBuilder a(t, "FindClosestGameObject");
  a.Category("Custom").Tooltip(
      "Finds the closest Game Object to a specified Game Object, optionally filtered by Tag.");
  a.Param("gameObject", &FindClosestGameObject::gameObject)
      .Required()
      .Tooltip("The Game Object to find the closest Game Object to.");
  a.Param("tag", &FindClosestGameObject::tag).Tooltip("Optionally filter by Tag.");
  a.Param("closestGameObject", &FindClosestGameObject::closestGameObject)
      .Section("Result")
      .Tooltip("The closest Game Object.");
  a.Param("distance", &FindClosestGameObject::distance)
      .Tooltip("The distance to the closest Game Object.");
  a.Param("tagNotFoundEvent", &FindClosestGameObject::tagNotFoundEvent)
      .Section("Event")
      .Tooltip("Send this event if no Game Object was found with the specified Tag.");
}

void YourNamespace::FindClosestGameObject::ActionReset() {
  gameObject.Unset();
  tag.Constant("");
  closestGameObject.Unset();
  distance.Unset();
  tagNotFoundEvent = MachineEventRef();
}

void YourNamespace::FindClosestGameObject::ActionTick() {
  const GameObject* from = gameObject.Value().Get();
  if (from == nullptr) {
    // Reported once, not on each tick, while `reported_` stays set. `distance` and
    // `closestGameObject` keep their previous values on this path.
    if (!reported_) ActionLogError("The Game Object to find the closest Game Object to is none.");
    reported_ = true;
    return;
  }
  const Vec3f origin = from->GetTransform().Position();
  const std::string& filter = tag.Value();
  GameObject* best = nullptr;
  // Infinity lets the first candidate at a finite distance win, and it is also the value
  // `distance` receives when there is no candidate at all.
  float bestDistance = std::numeric_limits<float>::infinity();
  ActionMachine().GetScene().ForEachObject([&](GameObject& candidate) {
    // Without the first test the object would find itself at distance 0 and win. Inactive objects
    // are left out even if they carry the tag.
    if (&candidate == from || !candidate.ActiveInHierarchy()) return;
    // An empty filter lets objects with any tag through.
    if (!filter.empty() && !candidate.CompareTag(filter)) return;
    // From the origin, candidates at (3, 4, 0) and (0, 6, 0) measure 5 and 6, so the first is kept
    // whichever is visited first.
    const float d = glm::distance(origin, candidate.GetTransform().Position());
    if (d < bestDistance) {  // ties keep the earlier candidate
      best = &candidate;
      bestDistance = d;
    }
  });
  // Both results are written on each completed search, before the event. A miss therefore leaves
  // infinity and none, not the last object found.
  distance.Set(bestDistance);
  closestGameObject.Set(best);
  // A miss without a filter sends nothing. With one, the event repeats on each tick until an
  // active object with the tag turns up.
  if (best == nullptr && !filter.empty()) MachineSendEvent(tagNotFoundEvent);
}
