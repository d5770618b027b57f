/*
 * Implements the controls' operations and describes their fields for scene files. A setter first
 * constrains its input, then compares it with the stored value, and only on a difference stores it
 * and hands it to Queue. UiEvents later passes that value back through the control's Deliver,
 * which runs the bound list.
 */
#include "platform/ui/selectable.hpp"

#include <algorithm>
#include <cmath>

#include "platform/ui/dropdown.hpp"
#include "platform/ui/ui_events.hpp"

namespace orbitkit {

void Selectable::Describe(TypeBuilder<Selectable>& t) {
  t.Name("Selectable");
  t.Requires<RectTransform>();
  t.Field("interactable", &Selectable::interactable_);
}

void Selectable::Queue(Value value) {
  GetScene().GetEngine().Service<UiEvents>().Queue(*this, std::move(value));
}

bool Button::Click() {
  if (!IsInteractable()) return false;
  // The empty value only fills the slot in the queue; Button's Deliver ignores it and invokes the
  // list without an argument.
  Queue({});
  return true;
}

void Button::Describe(TypeBuilder<Button>& t) {
  t.Name("Button");
  t.Base<Selectable>();
  t.Field("onClick", &Button::onClick_);
  t.Operation("Click", &Button::Click);
}

float Slider::Constrain(float value) const {
  // The bounds are sorted because std::clamp needs the lower one first, and minValue may be set
  // above maxValue.
  const float lo = std::min(minValue_, maxValue_);
  const float hi = std::max(minValue_, maxValue_);
  // Rounding comes before clamping: with bounds 0 and 10, 3.6 gives 4, while 12.4 becomes 12 and
  // then 10.
  if (wholeNumbers_) value = std::round(value);
  return std::clamp(value, lo, hi);
}

void Slider::SetValue(float value) {
  // A NaN would pass through the clamp and compare unequal even to itself, so each later call
  // would queue the list again.
  if (!std::isfinite(value)) return;
  const float v = Constrain(value);
  // The comparison uses the constrained value, so pushing further past a bound the slider already
  // rests on queues nothing.
  if (v == value_) return;
  value_ = v;
  Queue(v);
}

void Slider::SetValueWithoutNotify(float value) {
  if (std::isfinite(value)) value_ = Constrain(value);
}

void Slider::Describe(TypeBuilder<Slider>& t) {
  t.Name("Slider");
  t.Base<Selectable>();
  t.Field("minValue", &Slider::minValue_);
  t.Field("maxValue", &Slider::maxValue_);
  t.Field("wholeNumbers", &Slider::wholeNumbers_);
  t.Field("value", &Slider::value_);
  t.Field("onValueChanged", &Slider::onValueChanged_);
  t.Operation("SetValue", &Slider::SetValue);
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  isOn_ = on;
  Queue(on);
}

void Toggle::Describe(TypeBuilder<Toggle>& t) {
  t.Name("Toggle");
  t.Base<Selectable>();
  t.Field("isOn", &Toggle::isOn_);
  t.Field("onValueChanged", &Toggle::onValueChanged_);
  t.Operation("SetIsOn", &Toggle::SetIsOn);
}

std::int32_t Dropdown::Constrain(std::int32_t index) const {
  // An empty list would make the upper bound -1, which std::clamp does not accept below 0. With
  // three options, index 7 becomes 2.
  if (options_.empty()) return 0;
  return std::clamp(index, 0, static_cast<std::int32_t>(options_.size()) - 1);
}

void Dropdown::SetValue(std::int32_t index) {
  const std::int32_t v = Constrain(index);
  if (v == value_) return;
  value_ = v;
  Queue(v);
}

void Dropdown::SetValueWithoutNotify(std::int32_t index) {
  value_ = Constrain(index);
}

void Dropdown::Describe(TypeBuilder<Dropdown>& t) {
  t.Name("Dropdown");
  t.Base<Selectable>();
  t.Field("options", &Dropdown::options_);
  t.Field("value", &Dropdown::value_);
  t.Field("onValueChanged", &Dropdown::onValueChanged_);
  t.Operation("SetValue", &Dropdown::SetValue);
}

}  // namespace orbitkit
