/*
 * Polls the bound keys once per frame and runs their event lists. Fires decides for one key
 * whether it is active and whether it counts as busy; OnFrame stores the answers as marks on the
 * keys and groups, then runs the lists from those marks. OnLateFrame resets the marks, so it has
 * to follow OnFrame before the next poll.
 */
#include "demo/gravity/input_event_trigger.hpp"

#include "platform/input/input.hpp"

namespace Vrellmoor {

using Group = InputEventTrigger::ControlGroup;

void Group::InputEvent::Describe(orbitkit::TypeBuilder<InputEvent>& t) {
  t.Name("InputEventTrigger.ControlGroup.InputEvent");
  t.Field("keycode", &InputEvent::keycode);
  t.Field("keyEvent", &InputEvent::keyEvent);
  t.Field("pressType", &InputEvent::pressType);
  t.Field("pressState", &InputEvent::pressState);
}

void Group::Describe(orbitkit::TypeBuilder<ControlGroup>& t) {
  t.Name("InputEventTrigger.ControlGroup");
  t.Field("idleEvent", &ControlGroup::idleEvent);
  t.Field("keyboardEvents", &ControlGroup::keyboardEvents);
  t.Field("idleState", &ControlGroup::idleState);
}

void InputEventTrigger::Describe(orbitkit::TypeBuilder<InputEventTrigger>& t) {
  t.Name("InputEventTrigger");
  t.Field("controlGroups", &InputEventTrigger::controlGroups);
}

namespace {
// Whether `key` fires this frame; `busy` tells whether it keeps its group from idling.
bool Fires(const orbitkit::Input& input, const Group::InputEvent& key, bool& busy) {
  busy = key.pressType != Group::PressType::Up;
  switch (key.pressType) {
    case Group::PressType::Down:
      return input.GetKeyDown(key.keycode);
    case Group::PressType::Up:
      return input.GetKeyUp(key.keycode);
    case Group::PressType::Press:
      return input.GetKey(key.keycode);
  }
  return false;
}
}  // namespace

void InputEventTrigger::OnFrame() {
  const orbitkit::Input& input = orbitkit::Input::Get();
  for (ControlGroup& group : controlGroups)
    for (Group::InputEvent& key : group.keyboardEvents) {
      bool busy = false;
      if (!Fires(input, key, busy)) continue;
      key.pressState = true;
      // Each firing key overwrites the state, so the last one in list order decides: a held Press
      // key followed by a released Up key leaves the group idle, while the reverse order leaves it
      // busy.
      group.idleState = !busy;
    }
  for (ControlGroup& group : controlGroups) {
    for (const Group::InputEvent& key : group.keyboardEvents)
      if (key.pressState) key.keyEvent.Invoke();
    if (group.idleState) group.idleEvent.Invoke();
  }
}

void InputEventTrigger::OnLateFrame() {
  for (ControlGroup& group : controlGroups) {
    // OnFrame never sets a mark back to false, so without this a key pressed once would run its
    // list on every later frame.
    for (Group::InputEvent& key : group.keyboardEvents)
      key.pressState = false;
    group.idleState = true;
  }
}

}  // namespace Vrellmoor
