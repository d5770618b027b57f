#pragma once
// Interface controls: buttons, sliders, toggles (and drop-downs, dropdown.hpp), each in its
// object's RectTransform. The player turns a click on a control, or a value set through it,
// into a call of the control's operation (Click, SetValue, SetIsOn); tests and scripts call the
// same operations.
//
// The player and scripts reach a control only while it is interactable, its object is active
// and it is enabled; Button::Click checks that itself (and does nothing otherwise), while
// SetValue and SetIsOn called from code write whatever the state. Its bound event list does not
// run inside the call: the call queues it, and the queue runs at the start of the next frame's
// frame moments (UiEvents), never while the player draws. A value-changed list gets the new
// value as its dynamic argument (see bound_event_list.hpp): a slider its float, a toggle its
// bool, a drop-down its index (int). Setting a value writes it at once; the list is queued only
// when the value changes (SetValueWithoutNotify never queues).

#include "platform/scene/bound_event_list.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/type_info.hpp"
#include "platform/scene/value.hpp"
#include "platform/ui/rect_transform.hpp"

namespace orbitkit {

class Selectable : public Component {
 public:
  bool Interactable() const { return interactable_; }
  void Interactable(bool on) { interactable_ = on; }
  // Interactable, enabled and on an active object.
  bool IsInteractable() const { return interactable_ && IsActiveAndEnabled(); }

  // Runs the queued list with `value` (UiEvents' use).
  virtual void Deliver(const Value& value) = 0;

  static void Describe(TypeBuilder<Selectable>& t);

 protected:
  Selectable() = default;
  void Queue(Value value);

 private:
  bool interactable_ = true;
};

class Button final : public Selectable {
 public:
  BoundEventList& OnClick() { return onClick_; }
  // Queues onClick when the button is interactable; true when it did.
  bool Click();
  void Deliver(const Value&) override { onClick_.Invoke(); }

  static void Describe(TypeBuilder<Button>& t);

 private:
  BoundEventList onClick_;
};

// A value between minValue and maxValue (either may be the larger), rounded to whole numbers
// with wholeNumbers. Values that are not finite are refused.
class Slider final : public Selectable {
 public:
  float MinValue() const { return minValue_; }
  void MinValue(float v) { minValue_ = v; }
  float MaxValue() const { return maxValue_; }
  void MaxValue(float v) { maxValue_ = v; }
  bool WholeNumbers() const { return wholeNumbers_; }
  void WholeNumbers(bool on) { wholeNumbers_ = on; }
  float GetValue() const { return value_; }
  // Brought into range; queues onValueChanged when the value changes.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  // The value brought into range (what SetValue would store).
  float Constrain(float value) const;
  BoundEventList& OnValueChanged() { return onValueChanged_; }
  void Deliver(const Value& v) override { onValueChanged_.Invoke(v); }

  static void Describe(TypeBuilder<Slider>& t);

 private:
  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
  float value_ = 0.0f;
  bool wholeNumbers_ = false;
  BoundEventList onValueChanged_;
};

class Toggle final : public Selectable {
 public:
  bool IsOn() const { return isOn_; }
  // Queues onValueChanged when the state changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on) { isOn_ = on; }
  BoundEventList& OnValueChanged() { return onValueChanged_; }
  void Deliver(const Value& v) override { onValueChanged_.Invoke(v); }

  static void Describe(TypeBuilder<Toggle>& t);

 private:
  bool isOn_ = false;
  BoundEventList onValueChanged_;
};

}  // namespace orbitkit
